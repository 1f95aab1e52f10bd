// SOLOVOL: pulse volume recording at one site.

#include "acquire/kit/waveform/wave_solo.h"

namespace {

Ending solovol_run_test(Single& single, const SoloVolumeRecord& record) {
    // The one record's settings are passed twice, so the set-up gets equal values in both places,
    // whichever channel the probe code picks below.
    pulse_volume_set_up({record.settings, record.settings});
    // Giving the page a pulse is what brings in the cuff buttons, the readouts and the review
    // cursor.
    WaveSolo page{
        .single = single,
        .settings = record.settings.trace,
        .chart_width = record.settings.waveform.chart_width,
        .probe_code = record.probe_code,
        .channel = record.probe_code == PROBE_LEFT_VOLUME ? SIDE_LEFT : SIDE_RIGHT,
        .cuff_code = record.cuff_code,
        .options = record.options,
        .pulse = PulseVolume{record.settings},
    };
    return wave_solo_take(page);
}

}  // namespace

PROGRAM_ENTRY int solovol_main(Arguments arguments) {
    Single single;
    return single_run<SoloVolumeRecord>(single, arguments,
                                        std::bind_front(solovol_run_test, std::ref(single)));
}
