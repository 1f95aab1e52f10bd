// One of the simulated module's two channels: a sensor, its amplifier and a cuff.
#pragma once

#include <cstdint>

#include "devices/module/cuff.h"

struct Channel {
    enum class Sensor : uint8_t { ppg, refill, pulse_volume, doppler, alignment };

    double systolic_mmhg = 0;
    Sensor sensor = Sensor::ppg;
    int gain = 0;
    int baseline = 0;
    Cuff cuff;
    double refill_started = 0;
    bool volume_to_report = false;

    // Takes one of the left channel's commands from its gains to its target.
    void obey(uint8_t command, uint8_t parameter);

    void advance(double seconds);

    // The channel word of a packet at this time.
    int16_t word(double time);
};
