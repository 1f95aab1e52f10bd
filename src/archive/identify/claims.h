// What all the matchers need to hand a report's elements out to the records of a protocol.
#pragma once

#include "common/records/study_file.h"

// Bits in which a record notes what it has taken; 0 while it is free.
using Claim = uint16_t;
using Claims = std::array<Claim, STUDY_MAX_RECORDS>;

inline bool agree_in(uint8_t bits, uint8_t a, uint8_t b) {
    return ((a ^ b) & bits) == 0;
}
