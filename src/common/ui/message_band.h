// The red band across the screen in which a message waits for OK.
#pragma once

#include <array>
#include <string_view>

#include "common/ui/drawing.h"

constexpr Rect MESSAGE_BAND = {0, 200, 639, 279};
constexpr int BTN_MESSAGE_OK = 0;

constexpr std::array<ButtonRecord, 2> message_buttons(uint16_t key) {
    return {button("OK", {270, 225, 370, 275}, key, BTN_MESSAGE_OK, PANEL_KEY_CAP), END_OF_BUTTONS};
}

inline void draw_message_band(std::string_view text) {
    draw_bar(RED, MESSAGE_BAND);
    draw_rule(WHITE, MESSAGE_BAND.y1);
    draw_rule(WHITE, MESSAGE_BAND.y2);
    draw_text(heading(WHITE), SCREEN_WIDTH / 2, MESSAGE_BAND.y1 + 5, text);
}
