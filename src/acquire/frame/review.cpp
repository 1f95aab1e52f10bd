/*
 * Moves a window of samples over a captured trace and draws it on the chart's strip. The position
 * lives in the test record, where the samples shown run from view_start + 1 to view_end. Scrolling
 * shifts the strip and plots only the sample that comes into view, so review_plot_window has to
 * have filled the strip before.
 */
#include "acquire/frame/review.h"

#include "acquire/frame/screen.h"
#include "common/gate/client.h"

namespace {

constexpr int FAST_STEPS = 5;

// A window of the chart's width ends at the cursor, on the strip's last pixel, where the live chart
// draws its newest sample.
int window_left_edge(const Trace& trace) {
    return trace.strip.pane.width() - trace.width;
}

// The first sample is plotted from itself.
void plot(Trace& trace, int index, int x) {
    if (index < 0) return;
    vga_strip_plot_at(trace.strip, trace.test.sample_at(index), trace.test.sample_at(index - 1), x);
}

bool step_forward(Trace& trace) {
    TestDataRecord& test = trace.test;
    // The cursor stops on the last sample held: with 300 samples, view_end gets no further than
    // 299.
    if (test.view_end + 1 >= std::min<int>(test.sample_count, TEST_MAX_SAMPLES)) return false;
    test.view_start += 1;
    test.view_end += 1;
    vga_strip_shift_left(trace.strip);
    plot(trace, test.view_end, trace.strip.pane.width() - 1);
    return true;
}

bool step_back(Trace& trace) {
    TestDataRecord& test = trace.test;
    if (test.view_end <= 0) return false;
    vga_strip_shift_right(trace.strip);
    // Before the move, view_start is the sample just left of the window, so it is plotted first
    // and the indexes drop afterwards. Near the recording's start it is negative and the column
    // stays blank.
    plot(trace, test.view_start, window_left_edge(trace));
    test.view_start -= 1;
    test.view_end -= 1;
    return true;
}

}  // namespace

Ending review_run(const ButtonRecord* buttons, const std::function<void(int)>& on_event) {
    while (true) {
        switch (const int event = screen_poll(buttons)) {
        case EVT_NONE: break;
        case END_ACCEPT:
        case END_EXIT:
        case END_BACK:
        case END_DO_OVER:
        // Waiting for the release keeps the press that ended the review from reaching the next
        // screen.
        case END_VIEW: svc_wait_release(buttons); return Ending(event);
        default: on_event(event);
        }
    }
}

void review_plot_window(Trace& trace, int first_x) {
    vga_strip_clear(trace.strip);
    trace_set_offset_line(trace);
    const int first = trace.test.view_start + 1;
    for (int index = first; index <= trace.test.view_end; ++index)
        plot(trace, index, first_x + index - first);
}

void review_plot_window(Trace& trace) {
    review_plot_window(trace, window_left_edge(trace));
}

int review_steps(int event) {
    return FAST_STEPS * step_while_held(event, {BTN_FAST_FORWARD, BTN_FAST_BACKWARD}) +
           step_while_held(event, {BTN_FORWARD, BTN_BACKWARD});
}

void review_beep_for_missed_steps(int steps, int moved) {
    for (int missed = std::abs(steps) - moved; missed > 0; --missed) svc_beep();
}

int review_scroll(Trace& trace, int steps) {
    int moved = 0;
    while (moved < std::abs(steps) && (steps > 0 ? step_forward(trace) : step_back(trace))) ++moved;
    return moved;
}

void review_draw_mark(const Trace& trace, int x, Color color) {
    const Pane pane = trace.strip.pane;
    if (x < 0 || x >= pane.width()) return;
    gfx_setcolor(color);
    gfx_line(pane.x() + x, STRIP_TOP, pane.x() + x, STRIP_BOTTOM);
}

std::string review_time_text(int distance, int speed) {
    const int samples = std::max(distance + 1, 0);
    const int divisor = CHART_SPEEDS[speed] * CHART_SAMPLES;
    // Half the divisor is added to round to the nearest tenth: 250 over 100 gives (250 + 50) / 100
    // = 3, shown as "0.3". A distance below 0 counts no samples and gives "0.0".
    const int tenths = (samples * CHART_MILLIMETRES * 10 + divisor / 2) / divisor;
    return std::to_string(tenths / 10) + '.' + std::to_string(tenths % 10);
}
