// A page of PAIRVOL or PAIRPHOT: two waveforms side by side.
#pragma once

#include "acquire/kit/dual/dual.h"
#include "acquire/kit/waveform/pulse_volume.h"

struct WavePair {
    Pair& pair;
    BySide<TraceSettings> settings;
    BySide<int> chart_widths;
    BySide<int> probe_codes;
    int cuff_code;
    uint8_t options;
    std::function<void()> select_sensors;  // the start of the module's set-up
    std::optional<BySide<PulseVolume>> pulse;
};

Ending wave_pair_take(WavePair& page);

// The page's screen, with the windows of the tests that aren't deleted.
void wave_pair_draw(WavePair& page, const ButtonRecord* buttons);

Ending wave_pair_live(WavePair& page);
