// Every screen is a loop over a table of buttons. One table serves touch, keyboard, keypad and
// remote; for each of them the first record that matches wins.
#pragma once

#include <cstdint>

#include "common/gate/panel_keys.h"
#include "platform/scan_codes.h"

enum ButtonKind : uint8_t { BTN_KIND_HIDDEN, BTN_KIND_BUTTON, BTN_KIND_TOUCH_AREA };

struct Rect {
    int16_t x1 = 0;
    int16_t y1 = 0;
    int16_t x2 = 0;
    int16_t y2 = 0;
};

struct ButtonRecord {
    ButtonKind kind = BTN_KIND_HIDDEN;
    Rect box;  // a negative x1 ends the table for drawing and touch
    const char* label = "";
    uint16_t key =
        0;  // a KEY_ code, or KEYBIT_s under the keyboard hook; 0 ends the keyboard's search
    int16_t code = 0;
    uint8_t panel_key = PANEL_KEY_NONE;  // PANEL_KEY_END ends the keypad's and the remote's search
};

constexpr uint8_t PANEL_KEY_END = 0xFF;
constexpr ButtonRecord END_OF_BUTTONS = {BTN_KIND_HIDDEN, {-1, -1, -1, -1}, "", 0, -1,
                                         PANEL_KEY_END};

constexpr ButtonRecord button(const char* label, Rect box, uint16_t key, int16_t code,
                              uint8_t panel_key = PANEL_KEY_NONE) {
    return {BTN_KIND_BUTTON, box, label, key, code, panel_key};
}

constexpr ButtonRecord hidden_button(const char* label, Rect box, uint16_t key, int16_t code,
                                     uint8_t panel_key = PANEL_KEY_NONE) {
    return {BTN_KIND_HIDDEN, box, label, key, code, panel_key};
}

constexpr ButtonRecord touch_area(const char* label, Rect box, uint16_t key, int16_t code) {
    return {BTN_KIND_TOUCH_AREA, box, label, key, code, PANEL_KEY_NONE};
}

// An event is a button's code when it is pressed, and else one of these. So a button with code 0
// gives 0 again when it is released, and one with code 1 gives EVT_NONE.
constexpr int EVT_NONE = -1;
constexpr int EVT_REPEAT = 0x1000;
constexpr int held(int code) {
    return code | EVT_REPEAT;
}
constexpr int released(int code) {
    return -code;
}

// Keys as the BIOS gives them; a letter is in lower case.
enum KeyCode : uint16_t {
    KEY_BACKSPACE = 0x08,
    KEY_ENTER = 0x0D,
    KEY_ESC = 0x1B,
    KEY_F9 = SCAN_F9 << 8,
    KEY_F10 = SCAN_F10 << 8,
    KEY_HOME = SCAN_HOME << 8,
    KEY_UP = SCAN_UP << 8,
    KEY_PGUP = SCAN_PGUP << 8,
    KEY_LEFT = SCAN_LEFT << 8,
    KEY_RIGHT = SCAN_RIGHT << 8,
    KEY_END = SCAN_END << 8,
    KEY_DOWN = SCAN_DOWN << 8,
    KEY_PGDN = SCAN_PGDN << 8,
    KEY_INS = SCAN_INS << 8,
    KEY_DEL = SCAN_DEL << 8,
    KEY_UNREACHABLE = 0xFFFF,  // no key, but the search goes on
};

// Keys while the keyboard hook is installed.
enum KeyBit : uint16_t {
    KEYBIT_UP = 0x0001,
    KEYBIT_DOWN = 0x0002,
    KEYBIT_RIGHT = 0x0004,
    KEYBIT_LEFT = 0x0008,
    KEYBIT_PAD_PLUS = 0x0010,
    KEYBIT_PGUP = 0x0020,
    KEYBIT_PGDN = 0x0040,
    KEYBIT_INS = 0x0080,
    KEYBIT_DEL = 0x0100,
    KEYBIT_ESC = 0x0200,
    KEYBIT_SPACE = 0x0400,
    KEYBIT_HOME = 0x0800,
    KEYBIT_END = 0x1000,
    KEYBIT_F9 = 0x2000,
    KEYBIT_F10 = 0x4000,
    KEYBIT_F1 = 0x8000,
};

// The font's arrows, as literals that join with their neighbours: ARROW_UP ARROW_UP.
#define ARROW_UP "\x18"
#define ARROW_DOWN "\x19"
#define ARROW_RIGHT "\x1A"
#define ARROW_LEFT "\x1B"
