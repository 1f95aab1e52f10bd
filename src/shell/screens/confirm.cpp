/*
 * Puts a question or a message over the current screen and polls a button table of its own until
 * it is answered. Both functions also wait for the release, so that the caller's table never meets
 * a button held in this one.
 */
#include "shell/screens/confirm.h"

#include "common/ui/button_drawing.h"
#include "common/ui/drawing.h"
#include "common/ui/message_band.h"
#include "shell/input/poll.h"

namespace {

enum : int16_t { BTN_YES = 100, BTN_NO };

constexpr Rect BOX = {205, 197, 435, 282};
constexpr ButtonRecord BUTTONS[] = {
    button("YES", {215, 222, 315, 272}, 'y', BTN_YES, PANEL_KEY_CAP),
    button("NO", {325, 222, 425, 272}, 'n', BTN_NO, PANEL_KEY_EXIT),
    hidden_button("", {200, 200, 200, 200}, KEY_ESC, BTN_NO, PANEL_KEY_END),
    END_OF_BUTTONS,
};

}  // namespace

bool shell_confirm() {
    draw_bar(RED, BOX);
    draw_frame(WHITE, BOX);
    draw_text(heading(WHITE), SCREEN_WIDTH / 2, 202, "Are you sure?");
    btn_draw_table(BUTTONS);
    // Esc answers no through the hidden record, whose PANEL_KEY_END also ends the search for panel
    // keys there.
    int event = EVT_NONE;
    while (event != BTN_YES && event != BTN_NO) event = shell_poll_input(BUTTONS);
    shell_wait_release(BUTTONS);
    // The press decides; the event that the wait for release gives is dropped.
    return event == BTN_YES;
}

void shell_show_message(std::string_view text) {
    constexpr auto MESSAGE_BUTTONS = message_buttons(KEY_ENTER);
    draw_message_band(text);
    btn_draw_table(MESSAGE_BUTTONS.data());
    shell_wait_for(MESSAGE_BUTTONS.data(), BTN_MESSAGE_OK);
}
