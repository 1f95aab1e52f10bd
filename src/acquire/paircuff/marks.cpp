/*
 * Draws and moves two marks per trace over a window of samples that is kept in the test record.
 * Indices in the test are turned into columns of the strip and back, and the distance between the
 * marks gives the time shown below it. A redraw plots the window, copies the strip to the screen,
 * and puts the marks and time on last.
 */
#include "acquire/paircuff/marks.h"

#include "acquire/kit/study/review.h"
#include "acquire/kit/study/screen.h"
#include "common/gate/client.h"

namespace {

constexpr BySide<int> TIME_X = {248, 588};

// The window leaves out view_start itself: with view_start 99 and view_end 339 it holds samples
// 100 to 339, and sample 100 is column 0.
bool in_window(const TestDataRecord& test, int mark) {
    return mark > test.view_start && mark <= test.view_end;
}

void draw_mark(const Trace& trace, int mark, Color color) {
    if (in_window(trace.test, mark))
        review_draw_mark(trace, mark - trace.test.view_start - 1, color);
}

void paircuff_time_label(PairCuff& program, Side side) {
    TestDataRecord& test = program.pair.traces[side].test;
    // The marks may stand in either order, and the right trace's speed times both sides.
    const std::string time = review_time_text(std::abs(test.marker_1 - test.marker_2),
                                              program.pair.traces.right.test.speed());
    draw_bar(BLUE, rect(TIME_X[side], 218, TIME_X[side] + 32, 225));
    screen_label(TIME_X[side], 218, time);
    // A side that is still to be recorded has no marks, and its time is no result.
    if (program.has(SIDE_RIGHT, CAPTURE_TIME_IS_RESULT) && includes(program.pair.kept, side)) {
        test.result_text = time;
        test.output_text = time;
    }
}

bool step_mark(const TestDataRecord& test, I16& mark, int step) {
    // view_start can lie below -1, and a mark must not become negative: -5 gives 0 here.
    const int first = std::max(test.view_start + 1, 0);
    if (!in_window(test, mark)) {
        mark = step > 0 ? first : static_cast<int>(test.view_end);
        return true;
    }
    const int last = std::min<int>(test.view_end, test.sample_count - 1);
    if (step > 0 ? mark >= last : mark <= first) return false;
    mark += step;
    return true;
}

}  // namespace

void paircuff_draw_marks(PairCuff& program, Side side) {
    const Trace& trace = program.pair.traces[side];
    vga_strip_blit(trace.strip);
    if (!program.has(side, CAPTURE_MARKS)) return;
    draw_mark(trace, trace.test.marker_1, WHITE);
    draw_mark(trace, trace.test.marker_2, LIGHT_RED);
    paircuff_time_label(program, side);
}

void paircuff_redraw_traces(PairCuff& program) {
    for (const Side side : each_of(program.pair.present())) {
        review_plot_window(program.pair.traces[side]);
        paircuff_draw_marks(program, side);
    }
}

// Coming in from outside counts as a step. With view_start 99, a mark at 50 moved by 3 goes to
// 100, 101 and 102, and 3 is returned.
int paircuff_move_mark(const TestDataRecord& test, I16& mark, int steps) {
    int moved = 0;
    while (moved < std::abs(steps) && step_mark(test, mark, steps > 0 ? 1 : -1)) ++moved;
    return moved;
}

int paircuff_mark_at_touch(const Trace& trace) {
    const Pane pane = trace.strip.pane;
    const int x = std::clamp(svc_touch_point().x - pane.x(), 0, pane.width() - 1);
    return std::max(trace.test.view_start + 1 + x, 0);
}
