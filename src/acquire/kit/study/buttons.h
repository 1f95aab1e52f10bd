// The buttons that the live screens and the reviews have in common.
#pragma once

#include "acquire/kit/study/ending.h"
#include "common/gate/buttons.h"

// Codes for what happens within a screen. They start at 100, clear of the Ending values, because a
// ButtonRecord carries either kind in the same field and both arrive as plain event numbers. The
// live loop picks out its endings and hands the others to on_event, so a new code here must not
// equal an Ending.
enum ButtonCode : int16_t {
    BTN_INFLATE = 100,
    BTN_DEFLATE = 101,
    BTN_GAIN_UP = 102,
    BTN_GAIN_DOWN = 103,
    BTN_BASELINE_UP = 104,
    BTN_BASELINE_DOWN = 105,
    BTN_SIDE = 106,
    BTN_VOLUME_UP = 107,
    BTN_VOLUME_DOWN = 108,
    BTN_MUTE = 109,

    // In a review the gain and baseline keys move the cursor.
    BTN_FAST_FORWARD = BTN_GAIN_UP,
    // These are second names for the same numbers: a review that tests for BTN_FAST_BACKWARD sees
    // 103, just as a live screen does for BTN_GAIN_DOWN. One switch can't have a case for both
    // names.
    BTN_FAST_BACKWARD = BTN_GAIN_DOWN,
    BTN_FORWARD = BTN_BASELINE_UP,
    BTN_BACKWARD = BTN_BASELINE_DOWN,
    BTN_RENAME = 120,
};

// Two buttons that move something one step either way.
struct StepCodes {
    int up;
    int down;
};

// 1, -1, or 0 for any other event.
constexpr int step_on_press(int event, StepCodes codes) {
    // With {102, 103}, event 102 gives 1, 103 gives -1 and 106 gives 0. A repeat of 102 carries
    // EVT_REPEAT and so equals neither code, which makes a held button count once.
    return (event == codes.up ? 1 : 0) - (event == codes.down ? 1 : 0);
}

// Counts a press and its repeats alike, by clearing the repeat bit before the comparison. Negative
// events give 0 and are turned away before that.
constexpr int step_while_held(int event, StepCodes codes) {
    return event < 0 ? 0 : step_on_press(event & ~EVT_REPEAT, codes);
}

// Works on its own copy, so the constant passed in stays as it is. REVIEW_NEXT_BUTTON keeps the
// box and keys of NEXT_BUTTON this way, but gives END_ACCEPT (0) instead of END_NEXT (2).
constexpr ButtonRecord with_code(ButtonRecord record, int16_t code) {
    record.code = code;
    return record;
}

// Moves a button without touching its code or keys: REVIEW_SIDE_BUTTON goes from x 250 to 389 over
// to 0 to 119 and still gives BTN_SIDE.
constexpr ButtonRecord with_box(ButtonRecord record, Rect box) {
    record.box = box;
    return record;
}

// clang-format off
constexpr ButtonRecord
    GAIN_UP_BUTTON = button("Gain UP", {0, 250, 239, 299}, KEYBIT_UP, BTN_GAIN_UP, PANEL_KEY_GAIN_UP),
    GAIN_DOWN_BUTTON = button("Gain DOWN", {0, 310, 239, 359}, KEYBIT_DOWN, BTN_GAIN_DOWN, PANEL_KEY_GAIN_DOWN),
    BASELINE_UP_BUTTON = button("Baseline UP", {0, 370, 239, 419}, KEYBIT_RIGHT, BTN_BASELINE_UP, PANEL_KEY_BASE_UP),
    BASELINE_DOWN_BUTTON = button("Baseline DOWN", {0, 430, 239, 479}, KEYBIT_LEFT, BTN_BASELINE_DOWN, PANEL_KEY_BASE_DOWN),
    SIDE_BUTTON = button("Side", {250, 310, 389, 359}, KEYBIT_PAD_PLUS, BTN_SIDE, PANEL_KEY_SIDE),
    BACK_BUTTON = button("Back", {250, 370, 389, 419}, KEYBIT_PGUP, END_BACK, PANEL_KEY_BACK),
    NEXT_BUTTON = button("Next", {250, 430, 389, 479}, KEYBIT_PGDN, END_NEXT, PANEL_KEY_NEXT),
    INFLATE_BUTTON = button("Inflate", {400, 250, 639, 299}, KEYBIT_INS, BTN_INFLATE, PANEL_KEY_INF),
    DEFLATE_BUTTON = button("Deflate", {400, 310, 639, 359}, KEYBIT_DEL, BTN_DEFLATE, PANEL_KEY_DEF),
    EXIT_BUTTON = button("EXIT", {400, 370, 639, 419}, KEYBIT_ESC, END_EXIT, PANEL_KEY_EXIT),
    CAPTURE_BUTTON = button("CAPTURE", {400, 430, 639, 479}, KEYBIT_SPACE, END_ACCEPT, PANEL_KEY_CAP),
    VOLUME_UP_BUTTON = button("Volume UP", {400, 130, 639, 179}, KEYBIT_HOME, BTN_VOLUME_UP, PANEL_KEY_VOL_UP),
    VOLUME_DOWN_BUTTON = button("Volume DOWN", {400, 190, 639, 239}, KEYBIT_END, BTN_VOLUME_DOWN, PANEL_KEY_VOL_DOWN),
    VOLUME_UP_KEY = hidden_button("Vol UP", {}, KEYBIT_HOME, BTN_VOLUME_UP, PANEL_KEY_VOL_UP),
    VOLUME_DOWN_KEY = hidden_button("Vol DW", {}, KEYBIT_END, BTN_VOLUME_DOWN, PANEL_KEY_VOL_DOWN),
    MUTE_KEY = hidden_button("Mute", {}, KEYBIT_F10, BTN_MUTE, PANEL_KEY_MUTE);

// Several of these reuse a key of the live set: End is Rename here and Volume DOWN there, Del is
// Do Over here and Deflate there. A table that mixed such a pair would have two buttons on one
// key.
constexpr ButtonRecord
    FAST_BACKWARD_BUTTON = button(ARROW_LEFT ARROW_LEFT, {0, 250, 119, 299}, KEYBIT_DOWN, BTN_FAST_BACKWARD, PANEL_KEY_GAIN_DOWN),
    BACKWARD_BUTTON = button(ARROW_LEFT, {0, 310, 119, 359}, KEYBIT_LEFT, BTN_BACKWARD, PANEL_KEY_BASE_DOWN),
    FAST_FORWARD_BUTTON = button(ARROW_RIGHT ARROW_RIGHT, {130, 250, 249, 299}, KEYBIT_UP, BTN_FAST_FORWARD, PANEL_KEY_GAIN_UP),
    FORWARD_BUTTON = button(ARROW_RIGHT, {130, 310, 249, 359}, KEYBIT_RIGHT, BTN_FORWARD, PANEL_KEY_BASE_UP),
    REVIEW_SIDE_BUTTON = with_box(SIDE_BUTTON, {0, 370, 119, 419}),
    RENAME_BUTTON = button("Rename", {400, 310, 639, 359}, KEYBIT_END, BTN_RENAME, PANEL_KEY_PROBE),
    DO_OVER_BUTTON = button("Do Over", {400, 370, 639, 419}, KEYBIT_DEL, END_DO_OVER, PANEL_KEY_DO_OVER),
    REVIEW_NEXT_BUTTON = with_code(NEXT_BUTTON, END_ACCEPT),
    WIDE_NEXT_BUTTON = button("Next", CAPTURE_BUTTON.box, KEYBIT_SPACE, END_ACCEPT, PANEL_KEY_CAP),
    VIEW_BUTTON = button("View", {130, 430, 239, 479}, KEYBIT_F1, END_VIEW, PANEL_KEY_MUTE),
    REVIEW_EXIT_BUTTON = with_box(EXIT_BUTTON, {0, 430, 119, 479});
// clang-format on
