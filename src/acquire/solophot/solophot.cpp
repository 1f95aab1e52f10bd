// SOLOPHOT: photoplethysmography at one site.

#include "acquire/kit/waveform/wave_solo.h"

namespace {

Ending solophot_run_test(Single& single, const SoloPhotoRecord& record) {
    // Both sides get the selection, although the page then follows a single channel.
    for (const Side side : SIDES) link_send_command(LINK_CHANNELS[side].select_ppg);
    // With no pulse given, the page shows no inflate or deflate button and no volume or pressure
    // readout. A probe code other than PROBE_LEFT_PPG puts the test on the right channel.
    WaveSolo page{
        .single = single,
        .settings = record.trace,
        .chart_width = record.waveform.chart_width,
        .probe_code = record.probe_code,
        .channel = record.probe_code == PROBE_LEFT_PPG ? SIDE_LEFT : SIDE_RIGHT,
        .cuff_code = record.cuff_code,
        .options = record.options,
    };
    return wave_solo_take(page);
}

}  // namespace

PROGRAM_ENTRY int solophot_main(Arguments arguments) {
    Single single;
    return single_run<SoloPhotoRecord>(single, arguments,
                                       std::bind_front(solophot_run_test, std::ref(single)));
}
