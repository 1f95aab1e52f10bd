// REFILL's review, where START and END can be corrected.

#include "acquire/kit/study/review.h"

#include "acquire/kit/study/rename_dialog.h"
#include "acquire/kit/study/screen.h"
#include "acquire/refill/markers.h"
#include "acquire/refill/refill.h"
#include "common/gate/client.h"

namespace {

// Each pair moves one marker, with the code for a step back first. The arrow buttons below take
// their codes from here, so that button and handler can't disagree.
constexpr StepCodes END_CODES = {101, 102};
constexpr StepCodes START_CODES = {103, 104};
constexpr int16_t BTN_CHART = 110;

constexpr std::array REVIEW_BUTTONS = {
    button(ARROW_LEFT, {150, 250, 269, 299}, KEYBIT_DOWN, END_CODES.down, PANEL_KEY_GAIN_DOWN),
    button(ARROW_RIGHT, {150, 310, 269, 359}, KEYBIT_UP, END_CODES.up, PANEL_KEY_GAIN_UP),
    button(ARROW_LEFT, {0, 250, 119, 299}, KEYBIT_LEFT, START_CODES.down, PANEL_KEY_BASE_DOWN),
    button(ARROW_RIGHT, {0, 310, 119, 359}, KEYBIT_RIGHT, START_CODES.up, PANEL_KEY_BASE_UP),
    RENAME_BUTTON,
    DO_OVER_BUTTON,
    BACK_BUTTON,
    REVIEW_NEXT_BUTTON,
    WIDE_NEXT_BUTTON,
    VIEW_BUTTON,
    REVIEW_EXIT_BUTTON,
    touch_area("CP", {16, STRIP_TOP, 608, STRIP_BOTTOM}, 0, BTN_CHART),
    END_OF_BUTTONS,
};

// Copies the strip to the screen first and draws the markers on top, so it can be called after
// each change without plotting again.
void refill_show_time(const Trace& trace) {
    constexpr TextStyle STYLE = {WHITE, 2};
    const TestDataRecord& test = trace.test;
    vga_strip_blit(trace.strip);
    review_draw_mark(trace, test.marker_1, WHITE);
    review_draw_mark(trace, test.marker_2, LIGHT_RED);

    const bool unfinished = test.marker_2 == NO_MARKER;
    // Without an END the time runs to the last sample and gets a ">" for at least. With START at
    // 40 and view_end at 590 that is the time of 550 samples.
    const int end = unfinished ? test.view_end : test.marker_2;
    // Clears the place of the sign as well as the number, or an old ">" would stay once END is
    // set.
    draw_bar(BLUE, {420, 203, 515, 218});
    if (unfinished) draw_text(STYLE, 420, 203, ">");
    draw_text(STYLE, 436, 203, review_time_text(end - test.marker_1, test.speed()));
}

void refill_redraw_review(Single& single) {
    refill_screen(single, REVIEW_BUTTONS.data());
    draw_text({WHITE, 1, Horizontal::center, Vertical::center}, 388, 210, "REFILL:");
    draw_text(heading(WHITE), 60, 370, "START");
    draw_text(heading(WHITE), 210, 370, "END");
    // A short recording starts at the left edge, so that a marker's index is its column.
    review_plot_window(single.trace, std::min(single.trace.test.view_start + 1, 0));
    refill_show_time(single.trace);
}

// The left edge of the chart gives 1, not 0, so that START can still lie before END. A touch 50
// columns further in gives 51, but with view_end at 30 it gives 30.
int touched_sample(const TestDataRecord& test) {
    const int index = std::clamp(svc_touch_point().x - WIDE_PANE.x() + 1, 1, WIDE_PANE.width());
    return std::min<int>(index, test.view_end);
}

void handle_event(Single& single, int event) {
    TestDataRecord& test = single.trace.test;
    // Holding an arrow repeats the step, and it beeps once the marker has no room left.
    if (const int step = step_while_held(event, END_CODES); step != 0) {
        if (!refill_step_end(test, step)) svc_beep();
    } else if (const int start_step = step_while_held(event, START_CODES); start_step != 0) {
        if (!refill_step_start(test, start_step)) svc_beep();
    } else if (event == BTN_CHART || event == held(BTN_CHART)) {
        // END follows the finger while it is held, and pushes START back when it would reach it.
        refill_place_end(test, touched_sample(test));
    } else if (event == BTN_RENAME) {
        rename_dialog(single.run, REVIEW_BUTTONS.data(), END_CODES);
        refill_redraw_review(single);
    }
    // Every event ends here, so the branches only change the markers and needn't draw them.
    refill_show_time(single.trace);
}

}  // namespace

// The markers must have been found before this is called, as the first drawing already shows them
// and their time.
Ending refill_review(Single& single) {
    refill_redraw_review(single);
    return review_run(REVIEW_BUTTONS.data(), [&](int event) { handle_event(single, event); });
}
