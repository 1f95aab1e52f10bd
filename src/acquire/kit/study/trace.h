// One test in the making: its record, whose arrays are a ring while it is live, and its chart.
#pragma once

#include "common/chart/readouts.h"
#include "common/chart/strip.h"
#include "common/link/packet_reader.h"
#include "common/records/study_tests.h"
#include "common/records/test_data.h"

// Gain, baseline and probe go from one test to the next. Before the first they are unset.
constexpr int UNSET = -1;

struct Trace {
    Strip strip;
    Place gain_label = RIGHT_GAIN_LABEL;
    TraceSettings settings;
    int width = CHART_SAMPLES;  // of the chart, in samples
    TestDataRecord test{.baseline = UNSET, .gain_index = UNSET, .probe_code = UNSET};

    // Of the live phase.
    bool recorded = false;
    int previous_sample = 0;
    int last_cuff_mmhg = NO_READING;
};

// The value that a new test starts with: the last test's, unless the record insists on its own.
int carried_over(int last, uint8_t control_flags, int from_record);

bool is_locked(uint8_t control_flags);

// Takes a page's settings, and empties the chart.
void trace_configure(Trace& trace, const TraceSettings& settings, int chart_width = CHART_SAMPLES);

void trace_begin_test(Trace& trace, const std::string& study_file, int probe_code);
void trace_mark_deleted(Trace& trace);
void trace_stamp_capture(Trace& trace);

void trace_set_offset_line(Trace& trace);
void trace_draw_gain_label(const Trace& trace);

void trace_send_gain(const Trace& trace, Sides channels);
void trace_send_baseline(const Trace& trace, Sides channels);
void trace_send_levels(const Trace& trace, Sides channels);  // gain and baseline, side by side

// Moves the gain, on the screen and on these channels. Returns whether it has changed.
bool trace_step_gain(Trace& trace, int step, Sides channels);

// The same for an event of the gain or the baseline buttons.
bool trace_adjust(Trace& trace, int event, Sides channels);
