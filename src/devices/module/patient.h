// The simulated module's patient. Signals are 0 at rest and reach about 1 at their largest.
#pragma once

constexpr double RIGHT_SYSTOLIC_MMHG = 128;
constexpr double LEFT_SYSTOLIC_MMHG = 116;

// The veins are emptied this long after a refill recording starts, and are full again this late.
constexpr double VEINS_EMPTY_SECONDS = 8;
constexpr double VEINS_FULL_SECONDS = 32;

// How much of the pulse gets past a cuff: none above the systolic pressure.
double pulse_strength(double cuff_mmhg, double systolic_mmhg);

double volume_pulse(double seconds);
double doppler_velocity(double seconds);

// Below 0 while the veins are less than full.
double venous_filling(double seconds_since_start);
