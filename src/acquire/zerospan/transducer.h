// A pressure transducer's two bytes of alignment, and the two readings that they come from.
#pragma once

#include <cstdint>

// Raw counts at 0 mmHg and at 300 mmHg.
struct TransducerReadings {
    int16_t at_zero = 0;
    int16_t at_span = 0;
};

// The span byte says that a mmHg is 9.5 + span / 256 counts.
uint8_t span_byte(TransducerReadings readings);
TransducerReadings readings_behind(uint8_t zero, uint8_t span);
