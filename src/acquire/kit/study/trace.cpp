/*
 * Starts, adjusts and marks one test, and keeps its record, its chart and the module in step when
 * a level moves. trace_configure has to come before trace_begin_test, which reads the settings
 * stored there. A step changes the record first, because the drawing and sending functions take
 * their values from it. The step functions return true only for a real change, so a caller can
 * tell whether the samples so far still match the levels.
 */
#include "acquire/kit/study/trace.h"

#include "acquire/kit/study/buttons.h"
#include "acquire/kit/study/ring.h"
#include "common/link/command_sender.h"
#include "platform/clock.h"

namespace {

constexpr int NARROWEST_CHART = 8;

bool step_baseline(Trace& trace, int step, Sides channels) {
    const int baseline = trace.test.baseline;
    // A step of 0 moves nothing. At TEST_MAX_BASELINE only a downward step passes, at 0 only an
    // upward one.
    const bool can_move = step > 0 ? baseline < TEST_MAX_BASELINE : step < 0 && baseline > 0;
    if (!can_move || is_locked(trace.settings.baseline_flags)) return false;
    trace.test.baseline += step;
    trace_set_offset_line(trace);
    trace_send_baseline(trace, channels);
    return true;
}

}  // namespace

// Any negative `last` counts as unset, while 0 is a value and is kept. With a last of 5 and a
// record's 2 the result is 5, or 2 if CONTROL_RESETS is set.
int carried_over(int last, uint8_t control_flags, int from_record) {
    return last < 0 || (control_flags & CONTROL_RESETS) != 0 ? from_record : last;
}

bool is_locked(uint8_t control_flags) {
    return (control_flags & CONTROL_LOCKED) != 0;
}

void trace_configure(Trace& trace, const TraceSettings& settings, int chart_width) {
    trace.settings = settings;
    // std::clamp needs its upper bound to be no less than the lower, so a pane must be at least
    // NARROWEST_CHART wide.
    trace.width = std::clamp(chart_width, NARROWEST_CHART, trace.strip.pane.width());
    vga_strip_clear(trace.strip);
}

void trace_begin_test(Trace& trace, const std::string& study_file, int probe_code) {
    const TraceSettings& settings = trace.settings;
    TestDataRecord& test = trace.test;
    test.study_file = study_file;
    test.flags = 0;
    test.view_start = -1;
    ring_restart(trace);
    // The record still holds the last test's baseline here, so it is read before it is
    // overwritten; the gain below works the same way.
    test.baseline = carried_over(test.baseline, settings.baseline_flags, settings.baseline);
    test.marker_1 = test.marker_2 = NO_MARKER;
    test.gain_index = carried_over(test.gain_index, settings.gain_flags, settings.gain);
    test.speed_index = settings.speed;
    test.status_value = 0;
    test.probe_code = probe_code;
    test.output_text = {};
    test.result_text = {};

    // What is filed is what the module is set to.
    test.gain_index = test.gain();
    test.speed_index = test.speed();
}

void trace_mark_deleted(Trace& trace) {
    // Of the flags, only TEST_SCALE_ALT outlives a deletion.
    trace.test.flags = (trace.test.flags & TEST_SCALE_ALT) | TEST_DELETED;
    ring_restart(trace);
    vga_strip_clear(trace.strip);
}

void trace_stamp_capture(Trace& trace) {
    trace.test.capture_time = dos_time();
}

void trace_set_offset_line(Trace& trace) {
    // Without CONTROL_OFFSET_LINE the strip is given no position at all, which differs from a line
    // at baseline 0.
    const bool shown = (trace.settings.baseline_flags & CONTROL_OFFSET_LINE) != 0;
    vga_strip_set_offset_line(trace.strip,
                              shown ? std::optional<int>(trace.test.baseline) : std::nullopt);
}

void trace_draw_gain_label(const Trace& trace) {
    vga_draw_gain_label(trace.gain_label, trace.test.gain(), trace.settings.gain_kind);
}

void trace_send_gain(const Trace& trace, Sides channels) {
    // A side's gain commands are consecutive codes: gain 2 goes out as gain_0 + 2. The baseline is
    // sent as an argument instead.
    for (const Side side : each_of(channels))
        link_send_command(LINK_CHANNELS[side].gain_0 + trace.test.gain());
}

void trace_send_baseline(const Trace& trace, Sides channels) {
    for (const Side side : each_of(channels))
        link_send_command(LINK_CHANNELS[side].baseline, trace.test.baseline);
}

void trace_send_levels(const Trace& trace, Sides channels) {
    for (const Side side : each_of(channels)) {
        trace_send_gain(trace, side);
        trace_send_baseline(trace, side);
    }
}

bool trace_step_gain(Trace& trace, int step, Sides channels) {
    // A step past either end is clamped to the present gain and so counts as no change: nothing is
    // drawn or sent.
    const int gain = std::clamp(trace.test.gain() + step, 0, TEST_MAX_GAIN);
    if (gain == trace.test.gain() || is_locked(trace.settings.gain_flags)) return false;
    trace.test.gain_index = gain;
    trace_draw_gain_label(trace);
    trace_send_gain(trace, channels);
    return true;
}

bool trace_adjust(Trace& trace, int event, Sides channels) {
    // A gain step that takes effect ends the expression; otherwise the event is tried on the
    // baseline.
    return trace_step_gain(trace, step_on_press(event, {BTN_GAIN_UP, BTN_GAIN_DOWN}), channels) ||
           step_baseline(trace, step_while_held(event, {BTN_BASELINE_UP, BTN_BASELINE_DOWN}),
                         channels);
}
