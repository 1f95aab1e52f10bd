// A page of SOLOVOL or SOLOPHOT: one waveform, from either of the module's channels.
#pragma once

#include "acquire/kit/single/single.h"
#include "acquire/kit/waveform/pulse_volume.h"

struct WaveSolo {
    Single& single;
    TraceSettings settings;
    int chart_width;
    int probe_code;
    Side channel;
    int cuff_code;
    uint8_t options;
    std::optional<PulseVolume> pulse;
};

// Goes on from where the program has selected its sensors.
Ending wave_solo_take(WaveSolo& page);
