// SOLOCUFF's review, where the cursor is put on the first beat.

#include "acquire/kit/study/review.h"

#include "acquire/kit/study/rename_dialog.h"
#include "acquire/kit/study/screen.h"
#include "acquire/solocuff/solocuff.h"
#include "common/gate/client.h"
#include "common/ui/screen_kit.h"

namespace {

// The caption and the value have places of their own, so that scroll() can show a new value
// without drawing the caption again.
constexpr int16_t BTN_SET_OUTPUT = 121;
constexpr Place OUTPUT_CAPTION = {100, 46};
constexpr Place OUTPUT = {116, 56};

constexpr std::array REVIEW_BUTTONS = {FAST_BACKWARD_BUTTON,
                                       BACKWARD_BUTTON,
                                       FAST_FORWARD_BUTTON,
                                       FORWARD_BUTTON,
                                       set_output_button(BTN_SET_OUTPUT),
                                       RENAME_BUTTON,
                                       DO_OVER_BUTTON,
                                       BACK_BUTTON,
                                       REVIEW_NEXT_BUTTON,
                                       WIDE_NEXT_BUTTON,
                                       VIEW_BUTTON,
                                       REVIEW_EXIT_BUTTON,
                                       END_OF_BUTTONS};

// Draws the whole screen, at the start and after each dialog that covered it. The window is
// plotted into the strip before the strip is copied to the screen; the other way round the old
// trace would show.
void redraw(Single& single) {
    screen_begin(single.run.title);
    screen_draw_grid(single.trace);
    btn_draw_table_svc(REVIEW_BUTTONS.data());
    review_plot_window(single.trace);
    vga_strip_blit(single.trace.strip);
    vga_draw_text_double(WHITE_ON_BLUE, OUTPUT_CAPTION, "Current Output");
    output_show(single.trace.test, OUTPUT);
}

// Beeps when the trace couldn't move at all. The output text is emptied either way and shown at
// once, so the value on the screen matches the test.
void scroll(Trace& trace, int steps) {
    if (review_scroll(trace, steps) == 0) svc_beep();
    vga_strip_blit(trace.strip);
    trace.test.output_text = {};
    output_show(trace.test, OUTPUT);
}

}  // namespace

// Keeps no state of its own: scrolling and the output change the test in program.single, and what
// was set is still there when the review returns.
Ending solocuff_review(SoloCuff& program) {
    Single& single = program.single;
    redraw(single);
    return review_run(REVIEW_BUTTONS.data(), [&](int event) {
        if (const int steps = review_steps(event); steps != 0) {
            scroll(single.trace, steps);
        } else if (event == BTN_RENAME) {
            rename_dialog(single.run, REVIEW_BUTTONS.data());
            redraw(single);
        } else if (event == BTN_SET_OUTPUT) {
            // The button has to be let go before the editor opens, or the same touch could reach
            // its keys.
            svc_wait_release(REVIEW_BUTTONS.data());
            edit_osk_set_output(program.editor, "Set Output to:", single.trace.test);
            // The editor covers the screen, and drawing it again also shows the output that was
            // just set.
            redraw(single);
        }
    });
}
