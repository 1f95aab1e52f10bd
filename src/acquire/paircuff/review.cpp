// PAIRCUFF's review, where the cursor is put on the first beat of each side.

#include "acquire/frame/review.h"

#include "acquire/frame/rename_dialog.h"
#include "acquire/frame/screen.h"
#include "acquire/pair/pair_buttons.h"
#include "acquire/pair/pair_screen.h"
#include "acquire/paircuff/marks.h"
#include "common/gate/client.h"

namespace {

enum ReviewCode : int16_t { BTN_MOVE = 120, BTN_RENAME_PAIR = 121, BTN_SET_OUTPUT = 122 };
// One touch area for each side's chart; the code tells which trace the finger is on.
constexpr BySide<int16_t> CHART_CODES = {109, 114};

// What the arrows move.
enum Mode : uint8_t { MODE_WAVEFORM, MODE_MARK_1, MODE_MARK_2 };
// In the order of Mode, which indexes it. The labels are equally long, so a new one covers the
// old, and their number is where the Move button wraps round.
constexpr std::array MODE_LABELS = {"WVFRM", "MARK1", "MARK2"};

constexpr BySide<Place> OUTPUT_CAPTIONS = {{210, 1}, {210, 42}};
constexpr BySide<Place> OUTPUTS = {{210, 17}, {210, 58}};
constexpr BySide<int> TIME_CAPTION_X = {208, 528};
constexpr BySide<const char*> OUTPUT_TITLES = {"Set RIGHT Output to:", "Set LEFT Output to:"};

// What one run of the review keeps. The buttons are held here because the table depends on
// has_marks, and review_run is given a pointer into it, so the vector must not change while the
// review runs.
struct Review {
    PairCuff& program;
    Pair& pair;
    bool has_marks;
    std::vector<ButtonRecord> buttons;
    Mode mode = MODE_WAVEFORM;
};

// Without marks the Move button is hidden but keeps its place in the table, and set_mode ignores
// its code should it still come.
std::vector<ButtonRecord> review_buttons(bool has_marks) {
    return {
        FAST_BACKWARD_BUTTON,
        BACKWARD_BUTTON,
        REVIEW_SIDE_BUTTON,
        (has_marks ? button : hidden_button)("Move", {0, 430, 119, 479}, KEYBIT_INS, BTN_MOVE,
                                             PANEL_KEY_NONE),
        with_box(FAST_FORWARD_BUTTON, {125, 250, 244, 299}),
        with_box(FORWARD_BUTTON, {125, 310, 244, 359}),
        with_box(EXIT_BUTTON, {250, 310, 389, 359}),
        BACK_BUTTON,
        REVIEW_NEXT_BUTTON,
        set_output_button(BTN_SET_OUTPUT),
        with_code(RENAME_BUTTON, BTN_RENAME_PAIR),
        DO_OVER_BUTTON,
        WIDE_NEXT_BUTTON,
        VIEW_BUTTON,
        touch_area("CP", pane_box(SIDE_RIGHT), 0, CHART_CODES.right),
        touch_area("CP", pane_box(SIDE_LEFT), 0, CHART_CODES.left),
        END_OF_BUTTONS,
    };
}

// Without marks the mode never leaves MODE_WAVEFORM, so the arrows can only scroll.
void set_mode(Review& review, Mode mode) {
    if (!review.has_marks) return;
    review.mode = mode;
    vga_draw_text_double(CYAN_ON_BLUE, {447, 18}, MODE_LABELS[mode]);
}

void show_outputs(Pair& pair) {
    for (const Side side : SIDES) output_show(pair.traces[side].test, OUTPUTS[side]);
}

// Draws everything anew and goes back to both sides and the waveform, also after a dialog. The
// output values themselves are left to the caller, which follows up with show_outputs.
void restart(Review& review) {
    dual_draw_screen(review.pair, review.buttons.data());
    paircuff_redraw_traces(review.program);
    dual_review_side(review.pair, BOTH_SIDES);
    set_mode(review, MODE_WAVEFORM);
    for (const Side side : SIDES) {
        vga_draw_text_double(WHITE_ON_BLUE, OUTPUT_CAPTIONS[side], "Output: ");
        if (review.has_marks) screen_label(TIME_CAPTION_X[side], 218, "TIME:");
    }
}

// MODE_WAVEFORM would give the second mark too, so callers must rule that mode out first.
I16& chosen_mark(const Review& review, TestDataRecord& test) {
    return review.mode == MODE_MARK_1 ? test.marker_1 : test.marker_2;
}

int move_side(const Review& review, Trace& trace, int steps) {
    if (review.mode != MODE_WAVEFORM)
        return paircuff_move_mark(trace.test, chosen_mark(review, trace.test), steps);
    const int moved = review_scroll(trace, steps);
    // A scroll that moved the trace empties the output text, while one stopped at the end keeps
    // it. The marks are drawn right afterwards, and that can fill the text again where the time is
    // the result.
    if (moved > 0) trace.test.output_text = {};
    return moved;
}

// A step is missed when no side could take it.
void move(Review& review, Sides sides, int steps) {
    // The side that got farthest counts. If 5 steps take the right side 2 and the left side 5,
    // none is missed; if they go 2 and 3, the 5 are compared with 3.
    int farthest = 0;
    for (const Side side : each_of(sides)) {
        farthest = std::max(farthest, move_side(review, review.pair.traces[side], steps));
        paircuff_draw_marks(review.program, side);
    }
    review_beep_for_missed_steps(steps, farthest);
}

// A finger scrolls towards the half of the chart that it is on, or puts down the chosen mark.
void handle_chart(Review& review, Side side, int event) {
    Trace& trace = review.pair.traces[side];
    const bool pressed = event == CHART_CODES[side];
    // Scrolling repeats while the finger stays down, but a mark is put down only by the first
    // touch. In waveform mode a press ends in this branch, so the one below knows that a mark is
    // chosen.
    if (review.mode == MODE_WAVEFORM && (pressed || event == held(CHART_CODES[side]))) {
        const int centre = trace.strip.pane.x() + trace.strip.pane.width() / 2;
        move(review, side, svc_touch_point().x < centre ? -1 : 1);
    } else if (pressed) {
        chosen_mark(review, trace.test) = paircuff_mark_at_touch(trace);
        paircuff_draw_marks(review.program, side);
    }
}

void handle_event(Review& review, int event) {
    Pair& pair = review.pair;
    if (const int steps = review_steps(event); steps != 0) {
        move(review, pair.selected, steps);
    } else if (event == BTN_SIDE) {
        dual_next_review_side(pair);
    } else if (event == BTN_MOVE) {
        // From MODE_MARK_2 this goes back to the waveform: (2 + 1) % 3 is 0.
        set_mode(review, Mode((review.mode + 1) % MODE_LABELS.size()));
    } else if (event == BTN_RENAME_PAIR) {
        rename_dialog(pair.run, review.buttons.data());
        restart(review);
    } else if (event == BTN_SET_OUTPUT) {
        // Waits for the button to be let go before the editor takes over the input.
        svc_wait_release(review.buttons.data());
        for (const Side side : each_of(pair.selected))
            edit_osk_set_output(review.program.editor, OUTPUT_TITLES[side], pair.traces[side].test);
        restart(review);
    } else {
        // The chart of a side that isn't selected does nothing, because its code is compared only
        // with those of the selected sides.
        for (const Side side : each_of(pair.selected)) handle_chart(review, side, event);
    }
    // Shown after every event, since scrolling can empty an output and moving a mark can fill it.
    show_outputs(pair);
}

}  // namespace

Ending paircuff_review(PairCuff& program) {
    // The right record decides for both sides whether there are marks to move.
    const bool has_marks = program.has(SIDE_RIGHT, CAPTURE_MARKS);
    Review review{program, program.pair, has_marks, review_buttons(has_marks)};
    restart(review);
    show_outputs(program.pair);
    return review_run(review.buttons.data(), [&](int event) { handle_event(review, event); });
}
