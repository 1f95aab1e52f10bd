/*
 * Builds the test records of the sample studies, each from a placement and the settings that tests
 * of its kind share. Solo tests also choose a probe by their side, while pair tests leave the
 * probe code alone. The letter of a placement does double duty: it goes into the record, and for
 * tests with a waveform it also picks the stretch of samples, so those letters must start at 'A'
 * and differ within a protocol.
 */
#include "sample/studies/tests.h"

#include "common/records/page_rules.h"

namespace {

constexpr int SPEED_2_MM = 1;
constexpr int SPEED_10_MM = 3;
constexpr int SPEED_25_MM = 4;
constexpr int REFILL_SAMPLES = 2 * CHART_SAMPLES;

// The cuffs stop at 300 mmHg.
constexpr int PRESSURE_LIMIT = 200;
constexpr CuffSettings PRESSURE_CUFF = {.inflate_target_mmhg = 160, .deflate_target_mmhg = 0};

constexpr TraceSettings PRESSURE_TRACE = {.gain = 5, .speed = SPEED_10_MM, .baseline = 60};
constexpr TraceSettings PPG_TRACE = {.gain = 6, .speed = SPEED_25_MM, .baseline = 40};
constexpr TraceSettings VOLUME_TRACE = {
    .gain_kind = GAIN_KIND_MMHG, .gain = 6, .speed = SPEED_25_MM, .baseline = 40};

// The refill ends where the trace is back at the baseline, so that is drawn.
constexpr TraceSettings REFILL_TRACE = {.gain = 6,
                                        .speed = SPEED_2_MM,
                                        .baseline_flags = CONTROL_RESETS | CONTROL_OFFSET_LINE,
                                        .baseline = 200};

// The braces make a string of one character, the code byte itself, so that it can be joined into a
// title.
std::string code(TitleCode byte) {
    return {static_cast<char>(byte)};
}

std::string gain_and_speed() {
    return "Gain " + code(TITLE_CODE_GAIN) + "  " + code(TITLE_CODE_SPEED) + " mm/s";
}

// Each channel has its own stretch of the report's samples.
WaveformLayout waveform(char letter, std::string_view title, int samples = CHART_SAMPLES) {
    // The second value is where the stretch starts: 0 for 'A', `samples` for 'B', twice that for
    // 'C'. Channels of one protocol therefore need the same length. A refill on 'A' takes two
    // charts' worth of samples and would run into an ordinary trace on 'B', which starts after
    // one.
    return {samples, (letter - 'A') * samples, title, gain_and_speed()};
}

VolumeSettings volume_settings(char letter, std::string_view title) {
    const std::string with_cuff = std::string(title) + "  " + code(TITLE_CODE_CUFF) + " mmHg " +
                                  code(TITLE_CODE_STATUS) + " cc";
    // The target lies in the middle of the cuff range, 10 mmHg from either end.
    return {.target_mmhg = 65,
            .cuff_range = {55, 75},
            .status_range = {40, 200},
            .pressure_limit = PRESSURE_LIMIT,
            .trace = VOLUME_TRACE,
            .waveform = waveform(letter, with_cuff)};
}

}  // namespace

PairCuffRecord pair_pressure(Placement place) {
    return {.place = place,
            .value_style = VALUE_BOXED,
            .cuff = PRESSURE_CUFF,
            .trace = PRESSURE_TRACE,
            .pressure_limit = PRESSURE_LIMIT};
}

// The side sets both the probe and the cuff flags, and whatever isn't SIDE_RIGHT counts as left.
SoloCuffRecord solo_pressure(Placement place, Side side) {
    return {.place = place,
            .value_style = VALUE_BOXED,
            .probe_flags = CONTROL_RESETS,
            .probe_code = side == SIDE_RIGHT ? PROBE_RIGHT_PPG : PROBE_LEFT_PPG,
            .cuff = PRESSURE_CUFF,
            .trace = PRESSURE_TRACE,
            .pressure_limit = PRESSURE_LIMIT,
            .cuff_flags = side == SIDE_RIGHT ? CUFF_BUTTONS_RIGHT : CUFF_READOUT_LEFT};
}

PairVolumeRecord pair_volume(Placement place, std::string_view title) {
    return {.place = place, .settings = volume_settings(place.letter, title)};
}

// Shares volume_settings with the pair test, so a change there reaches both; only the probe code
// is added here.
SoloVolumeRecord solo_volume(Placement place, Side side, std::string_view title) {
    return {.place = place,
            .settings = volume_settings(place.letter, title),
            .probe_code = side == SIDE_RIGHT ? PROBE_RIGHT_VOLUME : PROBE_LEFT_VOLUME};
}

PairPhotoRecord pair_ppg(Placement place, std::string_view title) {
    return {.place = place, .trace = PPG_TRACE, .waveform = waveform(place.letter, title)};
}

SoloPhotoRecord solo_ppg(Placement place, Side side, std::string_view title) {
    return {.place = place,
            .trace = PPG_TRACE,
            .waveform = waveform(place.letter, title),
            .probe_code = side == SIDE_RIGHT ? PROBE_RIGHT_PPG : PROBE_LEFT_PPG};
}

// The slow chart speed and the doubled sample count go together, as a refill lasts far longer than
// a pulse beat. The length passed here must stay the same for both legs, or their stretches would
// overlap.
RefillRecord refill(Placement place, Side side, std::string_view title) {
    return {.place = place,
            .trace = REFILL_TRACE,
            .waveform = waveform(place.letter, title, REFILL_SAMPLES),
            .probe_code = side == SIDE_RIGHT ? PROBE_RIGHT_REFILL : PROBE_LEFT_REFILL,
            .target_mmhg = 60};
}

// The list holds this one test and no page header, since finish_page isn't called.
ProtocolBuilder doppler_alignment() {
    ProtocolBuilder protocol("Doppler alignment");
    protocol.add(
        "Doppler Frequency Alignment",
        DopplerRecord{
            .trace = {.gain_kind = GAIN_KIND_HZ, .gain = 5, .speed = SPEED_25_MM, .baseline = 80},
            .volume = {.level = 3},
            .waveform = {.chart_width = CHART_SAMPLES}});
    return protocol;
}
