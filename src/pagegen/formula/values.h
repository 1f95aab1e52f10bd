// What a formula's value means as a truth and as an integer. Any value will do, NaN included.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

// The tolerance of every comparison.
constexpr float FORMULA_EPSILON = 0x1p-23F;

inline bool formula_is_zero(double value) {
    return std::abs(value) < FORMULA_EPSILON;
}

// The low 16 bits of the whole part.
inline int16_t formula_low_word(double value) {
    constexpr double WORD_VALUES = 0x10000;
    if (!std::isfinite(value)) return 0;
    return static_cast<int16_t>(static_cast<int>(std::fmod(value, WORD_VALUES)));
}

// The whole part, kept within limits.
inline int formula_limited(double value, int low, int high) {
    return std::isnan(value) ? low : static_cast<int>(std::clamp<double>(value, low, high));
}
