/*
 * Converts between a transducer's two raw readings and the zero and span bytes that are stored, in
 * both directions with the same constants.
 */
#include "acquire/zerospan/transducer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr float SPAN_MMHG = 300;
constexpr float LEAST_COUNTS_PER_MMHG = 9.5F;
constexpr float SPAN_STEPS = 256;

// A half that single precision has just missed still goes up.
int rounded(float value) {
    const float whole = std::floor(value);
    const bool up = whole + 0.5F - value <= std::numeric_limits<float>::epsilon();
    return static_cast<int>(whole) + (up ? 1 : 0);
}

}  // namespace

uint8_t span_byte(TransducerReadings readings) {
    // Readings of 10 and 3010 differ by 3000 counts, or 10 per mmHg, which is 0.5 above the least
    // and gives 128. Slopes outside the byte's range are clamped to 0 or 255.
    const float counts = static_cast<int16_t>(readings.at_span - readings.at_zero);
    return std::clamp(rounded((counts / SPAN_MMHG - LEAST_COUNTS_PER_MMHG) * SPAN_STEPS), 0,
                      UINT8_MAX);
}

TransducerReadings readings_behind(uint8_t zero, uint8_t span) {
    // The inverse: zero 10 and span 128 give 10 * 300 = 3000 counts, hence readings of 10 and
    // 3010.
    const int counts = rounded((span / SPAN_STEPS + LEAST_COUNTS_PER_MMHG) * SPAN_MMHG);
    return {zero, static_cast<int16_t>(zero + counts)};
}
