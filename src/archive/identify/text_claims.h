// What a timer notes in its claim as it takes the texts of its lines.
#pragma once

#include "archive/identify/claims.h"

// A timer's own line is line 0, its sites lines 1 to 4; each has a bit for its time and its label.
constexpr int TIMER_CLAIM_BITS_PER_LINE = 2;

inline Claim timer_time_claim(size_t line) {
    return Claim(0x01 << TIMER_CLAIM_BITS_PER_LINE * line);
}

inline Claim timer_label_claim(size_t line) {
    return Claim(0x02 << TIMER_CLAIM_BITS_PER_LINE * line);
}
