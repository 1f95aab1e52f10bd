// PAIRVOL: pulse volume recording at two sites at once.

#include "acquire/kit/waveform/wave_pair.h"

namespace {

// Gathers both records into one page for wave_pair_take. The cuff codes are combined into one, and
// the options come from the right record.
Ending pairvol_pair(Pair& pair, const BySide<PairVolumeRecord>& records) {
    const VolumeSettings& right = records.right.settings;
    const VolumeSettings& left = records.left.settings;
    WavePair page{
        .pair = pair,
        .settings = {right.trace, left.trace},
        .chart_widths = {right.waveform.chart_width, left.waveform.chart_width},
        .probe_codes = {PROBE_RIGHT_VOLUME, PROBE_LEFT_VOLUME},
        .cuff_code = records.right.cuff_code | records.left.cuff_code,
        .options = records.right.options,
        .select_sensors =
            [&] {
                // Works on references into the records, so the page must not be kept beyond this
                // call.
                pulse_volume_set_up({right, left});
            },
        .pulse = BySide<PulseVolume>{{right}, {left}},
    };
    return wave_pair_take(page);
}

}  // namespace

// std::ref lets the handler and dual_run share this one Pair; bind_front alone would copy it.
PROGRAM_ENTRY int pairvol_main(Arguments arguments) {
    Pair pair;
    return dual_run<PairVolumeRecord>(pair, arguments,
                                      std::bind_front(pairvol_pair, std::ref(pair)));
}
