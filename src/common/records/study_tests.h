// The protocol records of the tests that run on the instrument module.
#pragma once

#include "common/records/study_file.h"

// Where the result goes on the report: a channel "A" to "L", or for a pressure a site "A" to "Z".
struct Placement {
    char letter = 'A';
    I16 place_x;
    I16 place_y;
};

struct Range {
    I16 min;
    I16 max;
};

// For the gain, the baseline, the volume and the probe.
enum ControlFlags : uint8_t {
    CONTROL_LOCKED = 0x01,       // the buttons leave it alone
    CONTROL_RESETS = 0x02,       // every new test starts at the record's value
    CONTROL_OFFSET_LINE = 0x04,  // baseline only: draw it across the chart
};

enum GainKind : uint8_t { GAIN_KIND_FACTOR, GAIN_KIND_HZ, GAIN_KIND_MMHG, GAIN_KIND_EARLIER_HZ };

enum class InflateMode : uint8_t { automatic, manual, alternate_target };

constexpr uint8_t OPTION_SHOW_TIMER = 0x01;    // in `options`
constexpr uint8_t SCALE_EARLIER_GAINS = 0x01;  // in `scale`

// How a test's channel is set up.
struct TraceSettings {
    GainKind gain_kind = GAIN_KIND_FACTOR;
    uint8_t gain_flags = 0;
    int8_t gain = 0;  // the default; the report marks any other
    int8_t speed = 0;
    uint8_t baseline_flags = 0;  // also the report channel's `trace_flags`
    I16 baseline;
    uint8_t nibble = 0;
};

struct VolumeControl {
    uint8_t flags = 0;
    int8_t level = 0;
};

// What a waveform test adds for its chart and its channel on the report.
struct WaveformLayout {
    I16 chart_width;
    U16 sample_position;
    Text<72> title_1_template;
    Text<72> title_2_template;
};

struct VolumeSettings {
    InflateMode inflate_mode = InflateMode::automatic;
    I16 target_mmhg;
    Range cuff_range;
    Range status_range;
    I16 pressure_limit;
    uint8_t manual_deflate = 0;
    TraceSettings trace;
    WaveformLayout waveform;
    I16 alternate_target_mmhg;
};

struct PairVolumeRecord {
    RecordHead head{STUDY_REC_PAIR_VOLUME};
    Placement place;
    VolumeSettings settings;
    uint8_t cuff_code = 0;
    uint8_t unused_210 = 0;
    uint8_t source_step = 0;
    uint8_t options = 0;
    Unused<85> unused_213{};
    U16 checksum;
};
PIN_OFFSET(PairVolumeRecord, settings.trace, 51);
PIN_OFFSET(PairVolumeRecord, settings.waveform.title_2_template, 135);
PIN_OFFSET(PairVolumeRecord, source_step, 211);

struct SoloVolumeRecord {
    RecordHead head{STUDY_REC_SOLO_VOLUME};
    Placement place;
    VolumeSettings settings;
    uint8_t probe_code = 0;
    uint8_t cuff_code = 0;
    uint8_t unused_211 = 0;
    uint8_t source_step = 0;
    uint8_t options = 0;
    Unused<84> unused_214{};
    U16 checksum;
};
PIN_OFFSET(SoloVolumeRecord, source_step, 212);

struct PairPhotoRecord {
    RecordHead head{STUDY_REC_PAIR_PHOTO};
    Placement place;
    TraceSettings trace;
    WaveformLayout waveform;
    uint8_t cuff_code = 0;
    uint8_t unused_194 = 0;
    uint8_t source_step = 0;
    uint8_t options = 0;
    Unused<101> unused_197{};
    U16 checksum;
};
PIN_OFFSET(PairPhotoRecord, waveform, 45);
PIN_OFFSET(PairPhotoRecord, source_step, 195);

struct SoloPhotoRecord {
    RecordHead head{STUDY_REC_SOLO_PHOTO};
    Placement place;
    TraceSettings trace;
    WaveformLayout waveform;
    uint8_t probe_code = 0;
    uint8_t cuff_code = 0;
    uint8_t unused_195 = 0;
    uint8_t source_step = 0;
    uint8_t options = 0;
    Unused<100> unused_198{};
    U16 checksum;
};
PIN_OFFSET(SoloPhotoRecord, source_step, 196);

struct RefillRecord {
    RecordHead head{STUDY_REC_REFILL};
    Placement place;
    TraceSettings trace;
    WaveformLayout waveform;
    uint8_t probe_code = 0;
    uint8_t cuff_code = 0;
    InflateMode inflate_mode = InflateMode::automatic;
    I16 target_mmhg;
    uint8_t manual_deflate = 0;
    uint8_t unused_199 = 0;
    uint8_t source_step = 0;
    uint8_t options = 0;
    Unused<96> unused_202{};
    U16 checksum;
};
PIN_OFFSET(RefillRecord, source_step, 200);

constexpr uint8_t DOPPLER_SENDS_CODE_18 = 0x04;

// Also the record of the Doppler alignment protocol.
struct DopplerRecord {
    RecordHead head{STUDY_REC_DOPPLER};
    Placement place;
    uint8_t flags = 0;
    uint8_t unused_38 = 0;
    TraceSettings trace;
    VolumeControl volume;
    WaveformLayout waveform;
    Unused<2> unused_197{};
    uint8_t source_step = 0;
    Unused<98> unused_200{};
    U16 checksum;
};
PIN_OFFSET(DopplerRecord, waveform.sample_position, 51);
PIN_OFFSET(DopplerRecord, source_step, 199);

// `value_style` of a two-site pressure, beside the bits of a report's ValueLabel.
enum CaptureFlags : uint8_t {
    CAPTURE_MARKS = 0x08,
    CAPTURE_AFTER_PRESS = 0x10,
    CAPTURE_TIME_IS_RESULT = 0x20,
};

struct CuffSettings {
    InflateMode inflate_mode = InflateMode::automatic;
    I16 inflate_target_mmhg;
    uint8_t manual_deflate = 0;
    I16 deflate_target_mmhg;
};

struct PairCuffRecord {
    RecordHead head{STUDY_REC_PAIR_CUFF};
    Placement place;
    uint8_t value_style = 0;
    CuffSettings cuff;
    TraceSettings trace;
    I16 pressure_limit;
    uint8_t cuff_code = 0;
    uint8_t unused_55 = 0;
    uint8_t source_step = 0;
    uint8_t scale = 0;
    Unused<2> unused_58{};
    uint8_t options = 0;
    Unused<237> unused_61{};
    U16 checksum;
};
PIN_OFFSET(PairCuffRecord, trace, 44);
PIN_OFFSET(PairCuffRecord, source_step, 56);
PIN_OFFSET(PairCuffRecord, options, 60);

enum CuffFlags : uint8_t { CUFF_BUTTONS_RIGHT = 0x01, CUFF_READOUT_LEFT = 0x02 };

struct SoloCuffRecord {
    RecordHead head{STUDY_REC_SOLO_CUFF};
    Placement place;
    uint8_t value_style = 0;
    uint8_t probe_flags = 0;
    uint8_t probe_code = 0;
    CuffSettings cuff;  // here every inflate mode but automatic means manual
    TraceSettings trace;
    VolumeControl volume;
    I16 pressure_limit;
    uint8_t cuff_flags = 0;
    uint8_t cuff_code = 0;
    uint8_t unused_60 = 0;
    uint8_t source_step = 0;
    uint8_t scale = 0;
    Unused<2> unused_63{};
    uint8_t options = 0;
    Unused<232> unused_66{};
    U16 checksum;
};
PIN_OFFSET(SoloCuffRecord, trace, 46);
PIN_OFFSET(SoloCuffRecord, source_step, 61);
PIN_OFFSET(SoloCuffRecord, options, 65);
