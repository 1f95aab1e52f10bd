#include "devices/module/patient.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double BEATS_PER_SECOND = 1.2;
constexpr double FIRST_BEATS_STRENGTH = 0.4;
constexpr double FULL_PULSE_BELOW_SYSTOLIC_MMHG = 30;
constexpr double EXERCISE_STARTS_SECONDS = 2;

// A wave of the heartbeat, placed and sized in fractions of the beat.
double wave(double seconds, double peak_at, double width) {
    const double from_peak = std::remainder(seconds * BEATS_PER_SECOND - peak_at, 1) / width;
    return std::exp(-from_peak * from_peak);
}

}  // namespace

double pulse_strength(double cuff_mmhg, double systolic_mmhg) {
    if (cuff_mmhg > systolic_mmhg) return 0;
    const double opening = (systolic_mmhg - cuff_mmhg) / FULL_PULSE_BELOW_SYSTOLIC_MMHG;
    return std::min(FIRST_BEATS_STRENGTH + opening, 1.0);
}

// A steep rise, and a slower fall with the dicrotic notch.
double volume_pulse(double seconds) {
    return 0.8 * wave(seconds, 0.18, 0.08) + 0.45 * wave(seconds, 0.29, 0.1) +
           0.36 * wave(seconds, 0.52, 0.15);
}

// Triphasic: forward, a short reversal, and a little forward again.
double doppler_velocity(double seconds) {
    return wave(seconds, 0.18, 0.06) - 0.3 * wave(seconds, 0.36, 0.05) +
           0.15 * wave(seconds, 0.52, 0.07);
}

double venous_filling(double seconds_since_start) {
    if (seconds_since_start < VEINS_EMPTY_SECONDS) {
        const double exercise = std::max(seconds_since_start - EXERCISE_STARTS_SECONDS, 0.0) /
                                (VEINS_EMPTY_SECONDS - EXERCISE_STARTS_SECONDS);
        return -exercise + 0.15 * std::abs(std::sin(5 * M_PI * exercise));  // five foot pumps
    }
    // The curve levels off a little above where it started, so that it crosses that level cleanly.
    constexpr double OVERSHOOT = 0.12;
    const double refill =
        (seconds_since_start - VEINS_EMPTY_SECONDS) / (VEINS_FULL_SECONDS - VEINS_EMPTY_SECONDS);
    return OVERSHOOT - (1 + OVERSHOOT) * std::pow(OVERSHOOT / (1 + OVERSHOOT), refill);
}
