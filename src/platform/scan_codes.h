// The keyboard's scan codes (set 1) for the keys that have no printable character.
#pragma once

#include <cstdint>

enum ScanCode : uint8_t {
    SCAN_ESC = 0x01,
    SCAN_BACKSPACE = 0x0E,
    SCAN_ENTER = 0x1C,
    SCAN_CTRL = 0x1D,
    SCAN_LEFT_SHIFT = 0x2A,
    SCAN_RIGHT_SHIFT = 0x36,
    SCAN_SPACE = 0x39,
    SCAN_CAPS_LOCK = 0x3A,
    SCAN_F1 = 0x3B,
    SCAN_F9 = 0x43,
    SCAN_F10 = 0x44,
    SCAN_HOME = 0x47,
    SCAN_UP = 0x48,
    SCAN_PGUP = 0x49,
    SCAN_LEFT = 0x4B,
    SCAN_RIGHT = 0x4D,
    SCAN_PAD_PLUS = 0x4E,
    SCAN_END = 0x4F,
    SCAN_DOWN = 0x50,
    SCAN_PGDN = 0x51,
    SCAN_INS = 0x52,
    SCAN_DEL = 0x53,
};

constexpr uint8_t SCAN_BREAK = 0x80;   // added to the code when the key comes up
constexpr uint8_t SCAN_PREFIX = 0xE0;  // sent before the code of a grey key
