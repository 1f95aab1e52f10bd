// What a pulse volume test has beyond a plain waveform: a cuff, its pressure and its volume.
#pragma once

#include "acquire/kit/study/cuff_control.h"
#include "acquire/kit/study/trace.h"

struct PulseVolume {
    VolumeSettings settings;
    Readout pressure;
    Readout volume;
};

// Sets up both of the module's channels.
void pulse_volume_set_up(const BySide<VolumeSettings>& settings);

// Draws the units under one of the panes, and readies the readouts there.
void pulse_volume_draw_labels(PulseVolume& pulse, Side pane);

// Has both readouts drawn with their next values.
void pulse_volume_forget_readouts(PulseVolume& pulse);

// The pressure at a test's cursor, and its volume.
void pulse_volume_show_cursor(PulseVolume& pulse, const TestDataRecord& test);

void pulse_volume_set_cuff(const PulseVolume& pulse, CuffControl& cuffs, Side side);
