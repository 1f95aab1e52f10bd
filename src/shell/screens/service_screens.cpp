/*
 * Runs two screens that each return to their caller on a button coded BTN_LEAVE. The keypad test
 * polls its table and redraws a button as pressed or plain as events come in, until EXIT is
 * pressed. The about screen draws its text and waits for OK.
 */
#include "shell/screens/service_screens.h"

#include "common/ui/button_drawing.h"
#include "common/ui/drawing.h"
#include "common/ui/text_8x14.h"
#include "shell/input/poll.h"
#include "shell/launcher.h"

namespace {

constexpr int16_t BTN_LEAVE = 100;

// A key's code is BTN_LEAVE plus its place in the table.
constexpr ButtonRecord KEYPAD_BUTTONS[] = {
    button("EXIT", {220, 420, 420, 470}, KEY_ESC, BTN_LEAVE, PANEL_KEY_EXIT),
    button("BACK", {142, 10, 232, 85}, 0, 101, PANEL_KEY_BACK),
    button("PROBE", {264, 10, 374, 85}, 0, 102, PANEL_KEY_PROBE),
    button("NEXT", {407, 10, 497, 85}, 0, 103, PANEL_KEY_NEXT),
    button(ARROW_UP, {142, 125, 217, 200}, 0, 104, PANEL_KEY_VOL_UP),
    button(ARROW_UP, {227, 125, 302, 200}, 0, 105, PANEL_KEY_GAIN_UP),
    button(ARROW_UP, {312, 125, 387, 200}, 0, 106, PANEL_KEY_BASE_UP),
    button("SIDE", {397, 125, 497, 200}, 0, 107, PANEL_KEY_SIDE),
    button(ARROW_DOWN, {142, 225, 217, 300}, 0, 108, PANEL_KEY_VOL_DOWN),
    button(ARROW_DOWN, {227, 225, 302, 300}, 0, 109, PANEL_KEY_GAIN_DOWN),
    button(ARROW_DOWN, {312, 225, 387, 300}, 0, 110, PANEL_KEY_BASE_DOWN),
    button("INV.", {397, 225, 497, 300}, 0, 111, PANEL_KEY_INV),
    button("DEF.", {152, 310, 252, 385}, 0, 112, PANEL_KEY_DEF),
    button("INF.", {274, 310, 374, 385}, 0, 113, PANEL_KEY_INF),
    button("CAP.", {397, 310, 497, 410}, 0, 114, PANEL_KEY_CAP),
    END_OF_BUTTONS,
};

// Both rows carry BTN_LEAVE, so Enter and Esc end the screen alike; the second has no area of its
// own to touch.
constexpr ButtonRecord ABOUT_BUTTONS[] = {
    button("OK", {0, 380, 639, 479}, KEY_ENTER, BTN_LEAVE, PANEL_KEY_CAP),
    hidden_button("", {}, KEY_ESC, BTN_LEAVE, PANEL_KEY_END),
    END_OF_BUTTONS,
};

void draw_keypad() {
    txt_set_colors(WHITE_ON_BLUE);
    txt_clear_screen();
    btn_draw_table(KEYPAD_BUTTONS);
    draw_text(caption(LIGHT_GREEN), 320, 105, "Cuff Selector");
    draw_text(caption(LIGHT_GREEN), 179, 212, "Volume");
    draw_text(caption(LIGHT_GREEN), 264, 212, "Gain");
    draw_text(caption(LIGHT_GREEN), 349, 212, "Base");
}

}  // namespace

void keypad_test() {
    draw_keypad();
    // A press comes as the button's code and a release as its negative, so 104 draws row 4 pressed
    // and -104 draws it plain again. EXIT ends the loop at its press.
    for (int event = 0; (event = shell_poll_input(KEYPAD_BUTTONS)) != BTN_LEAVE;) {
        const int index = std::abs(event) - BTN_LEAVE;
        // Row 0 is EXIT, which isn't redrawn, and the last row is the end mark, so rows 1 to 14
        // are left. An event of 0 gives -100 and is passed over.
        if (index <= 0 || index >= std::ssize(KEYPAD_BUTTONS) - 1) continue;
        (event > 0 ? btn_draw_pressed : btn_draw)(KEYPAD_BUTTONS[index]);
    }
    // Without this wait the held EXIT could act on the menu that is drawn next.
    shell_wait_release(KEYPAD_BUTTONS);
}

void about_screen() {
    launch_program(Launch::splash);
    // Drawn after the program returns and without clearing, so the text lies over what is on the
    // screen. STATION_VERSION must be a string literal, as it is joined to the text at compile
    // time.
    draw_text(heading(WHITE), SCREEN_WIDTH / 2, 260, "Vascular Station " STATION_VERSION);
    draw_text(heading(WHITE), SCREEN_WIDTH / 2, 292, "A workstation for");
    draw_text(heading(WHITE), SCREEN_WIDTH / 2, 310, "non-invasive vascular diagnosis");
    btn_draw_table(ABOUT_BUTTONS);
    shell_wait_for(ABOUT_BUTTONS, BTN_LEAVE);
}
