// PAIRPHOT: photoplethysmography at two sites at once.

#include "acquire/kit/waveform/wave_pair.h"

namespace {

// Both channels are switched to their PPG input; wave_pair_take gets this as a callback.
void select_sensors() {
    for (const Side side : SIDES) link_send_command(LINK_CHANNELS[side].select_ppg);
}

Ending pairphot_pair(Pair& pair, const BySide<PairPhotoRecord>& records) {
    // The names follow the order of BySide's members, right first. Swapping them would compile and
    // exchange the two sides.
    const auto& [right, left] = records;
    WavePair page{
        .pair = pair,
        .settings = {right.trace, left.trace},
        .chart_widths = {right.waveform.chart_width, left.waveform.chart_width},
        .probe_codes = {PROBE_RIGHT_PPG, PROBE_LEFT_PPG},
        .cuff_code = right.cuff_code | left.cuff_code,
        .options = right.options,
        .select_sensors = select_sensors,
    };
    return wave_pair_take(page);
}

}  // namespace

// The Pair lives here for the whole run, and std::ref makes the handler use it instead of a copy.
PROGRAM_ENTRY int pairphot_main(Arguments arguments) {
    Pair pair;
    return dual_run<PairPhotoRecord>(pair, arguments,
                                     std::bind_front(pairphot_pair, std::ref(pair)));
}
