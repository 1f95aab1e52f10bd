// The shell's service gate: where a child finds it, and the codes that go into BX.
#pragma once

#include <cstdint>

// Only a mailbox for the gate's FarEntry: the interrupt is never raised.
constexpr int GATE_VECTOR = 0x48;

enum Service : uint16_t {
    SVC_KEYBOARD_HOOK = 0x00,
    SVC_KEYBOARD_UNHOOK = 0x02,
    SVC_BEEP = 0x04,
    SVC_TICK_START = 0x06,
    SVC_TICK_ELAPSED = 0x08,
    SVC_POLL_INPUT = 0x0A,
    SVC_WAIT_RELEASE = 0x0C,
    SVC_DRAW_BUTTON = 0x0E,
    SVC_POLL_INPUT_TEXT = 0x10,
    SVC_WAIT_RELEASE_TEXT = 0x12,
    SVC_TOUCH_STATE = 0x14,
    SVC_SETUP_BLOCK = 0x16,  // CX 1 when the record is the site's, 0 for the stand-in defaults
    SVC_SAVE_SETUP = 0x18,
    SVC_MODULE_SEND = 0x1A,
    SVC_MODULE_RECEIVE = 0x1C,
    SVC_GRAPHICS_TABLE = 0x1E,
    SVC_CONFIRM = 0x20,
    SVC_PRINT_QUEUE = 0x22,
    SVC_SELECT_CUFFS = 0x24,
    SVC_CHECK_MODULE = 0x26,
    SVC_IMPORT_EXPORT = 0x28,
    SVC_PROC_TIMER = 0x2A,
    SVC_TOGGLE_CAPS = 0x2C,
    SVC_FLUSH_INPUT = 0x2E,
    SVC_DEFLATE_RIGHT = 0x30,
    SVC_DEFLATE_LEFT = 0x32,
};

// What SVC_MODULE_RECEIVE gives while nothing is waiting.
constexpr int NO_BYTE = -1;
