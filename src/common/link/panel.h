// How the keys of the front panel and of the remote show on their wires.
#pragma once

#include <array>
#include <cstdint>

#include "common/gate/panel_keys.h"

// The digital output's two low bits select a bank of keys, or clock the cuff selector.
constexpr uint8_t DIO_SELECT_BITS = 0x03;
constexpr uint8_t DIO_BANK_0 = 0x01;
constexpr uint8_t DIO_BANK_1 = 0x02;
constexpr uint8_t DIO_SELECTOR_DATA = 0x01;
constexpr uint8_t DIO_SELECTOR_CLOCK = 0x02;
constexpr uint8_t DIO_NO_KEY = 15;
constexpr uint8_t DIO_LPT_INVERTED_BIT = 0x80;
constexpr int CUFF_SELECTOR_BITS = 12;

struct KeypadKey {
    uint8_t bank;
    uint8_t input;
    PanelKey key;
    bool must_be_held;  // its input is also seen on the way to another key's
};

constexpr std::array<KeypadKey, 14> keypad_key_map = {{
    {DIO_BANK_0, 3, PANEL_KEY_GAIN_DOWN, false},
    {DIO_BANK_0, 7, PANEL_KEY_DEF, true},
    {DIO_BANK_0, 11, PANEL_KEY_GAIN_UP, true},
    {DIO_BANK_0, 12, PANEL_KEY_BASE_DOWN, false},
    {DIO_BANK_0, 13, PANEL_KEY_BASE_UP, true},
    {DIO_BANK_0, 14, PANEL_KEY_INF, true},
    {DIO_BANK_1, 3, PANEL_KEY_VOL_UP, false},
    {DIO_BANK_1, 7, PANEL_KEY_VOL_DOWN, true},
    {DIO_BANK_1, 9, PANEL_KEY_NEXT, false},
    {DIO_BANK_1, 10, PANEL_KEY_PROBE, false},
    {DIO_BANK_1, 11, PANEL_KEY_BACK, true},
    {DIO_BANK_1, 12, PANEL_KEY_INV, false},
    {DIO_BANK_1, 13, PANEL_KEY_SIDE, true},
    {DIO_BANK_1, 14, PANEL_KEY_CAP, true},
}};

// A remote frame is REMOTE_FRAME_START, the key's index shifted up, and that byte inverted.
constexpr uint8_t REMOTE_FRAME_START = 0xFF;
constexpr int REMOTE_INDEX_SHIFT = 3;
constexpr uint8_t REMOTE_RELEASE = 0;  // a byte on its own, and the index that it stands for

// By the key's index.
constexpr std::array<PanelKey, 32> remote_key_map = [] {
    std::array<PanelKey, 32> keys{};
    keys[1] = PANEL_KEY_MUTE;
    keys[2] = PANEL_KEY_VOL_UP;
    keys[6] = PANEL_KEY_VOL_DOWN;
    keys[7] = PANEL_KEY_PROBE;
    keys[8] = PANEL_KEY_DO_OVER;
    keys[9] = PANEL_KEY_STUDIES;
    keys[10] = keys[30] = PANEL_KEY_GAIN_UP;
    keys[11] = PANEL_KEY_INF;
    keys[14] = keys[25] = PANEL_KEY_GAIN_DOWN;
    keys[15] = keys[24] = PANEL_KEY_CAP;
    keys[18] = PANEL_KEY_BASE_UP;
    keys[21] = PANEL_KEY_SIDE;
    keys[22] = PANEL_KEY_BASE_DOWN;
    keys[23] = PANEL_KEY_INV;
    keys[26] = PANEL_KEY_EXIT;
    keys[27] = PANEL_KEY_BACK;
    keys[28] = PANEL_KEY_NEXT;
    keys[29] = PANEL_KEY_DEF;
    return keys;
}();
