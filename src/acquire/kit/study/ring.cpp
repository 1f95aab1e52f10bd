/*
 * Records samples into a circular buffer while scrolling them onto the strip. ring_open starts a
 * phase, ring_feed writes one slot past view_end and wraps at TEST_MAX_SAMPLES, and ring_close
 * turns a full buffer so that its oldest sample comes first. samples and values share one index
 * and must be moved together.
 */
#include "acquire/kit/study/ring.h"

namespace {

void append(Trace& trace, Reading reading) {
    TestDataRecord& test = trace.test;
    const bool first = test.sample_count == 0;
    // The first sample has none before it, so the plot starts from the sample itself.
    if (first) trace.previous_sample = reading.word;
    if (test.sample_count < TEST_MAX_SAMPLES) test.sample_count += 1;
    test.view_end = first ? 0 : (test.view_end + 1) % TEST_MAX_SAMPLES;
    test.samples[test.view_end] = reading.word;
    test.values[test.view_end] = reading.cuff_mmhg;
    trace.recorded = true;
}

void turn_oldest_first(TestDataRecord& test) {
    // With five slots and view_end 1, the oldest is in slot 2: it moves to 0, a marker at 3 moves
    // to 1, and view_end becomes 4. If view_end is the last slot, nothing moves.
    const int oldest = test.view_end + 1;
    std::rotate(test.samples.begin(), test.samples.begin() + oldest, test.samples.end());
    std::rotate(test.values.begin(), test.values.begin() + oldest, test.values.end());
    if (test.marker_1 >= 0)
        test.marker_1 = (test.marker_1 - oldest + TEST_MAX_SAMPLES) % TEST_MAX_SAMPLES;
    test.view_end = TEST_MAX_SAMPLES - 1;
}

}  // namespace

void ring_open(Trace& trace) {
    trace.recorded = false;
    trace.last_cuff_mmhg = NO_READING;
    trace_set_offset_line(trace);
}

// The arrays keep their old contents; a count of 0 makes the next sample go to slot 0.
void ring_restart(Trace& trace) {
    trace.test.sample_count = 0;
    trace.test.view_end = 0;
}

void ring_feed(Trace& trace, Reading reading) {
    trace.last_cuff_mmhg = reading.cuff_mmhg;
    if (reading.is_status()) {
        trace.test.status_value = reading.word & LINK_STATUS_MASK;
        return ring_restart(trace);
    }
    append(trace, reading);
    vga_strip_plot_new(trace.strip, reading.word, trace.previous_sample);
    trace.previous_sample = reading.word;
    vga_strip_shift_left(trace.strip);
    vga_strip_blit(trace.strip);
}

void ring_stop(Trace& trace) {
    trace_stamp_capture(trace);
    vga_strip_blit(trace.strip);
}

void ring_close(Trace& trace) {
    TestDataRecord& test = trace.test;
    // A trace that stayed kept is in order already, and its cursor may have been scrolled.
    if (trace.recorded && test.sample_count == TEST_MAX_SAMPLES) turn_oldest_first(test);
    test.view_start = test.view_end - trace.width;
}

void ring_close_behind_next_slot(Trace& trace) {
    // view_end is 0 after a restart and after one sample alike, so the count has to tell them
    // apart.
    if (trace.test.sample_count == 0) trace.test.view_end = -1;
    ring_close(trace);
}
