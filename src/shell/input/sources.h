// The four sources of input, each matched against a table of buttons.
#pragma once

#include "common/gate/buttons.h"

enum InputSource {
    INPUT_SRC_NONE,
    INPUT_SRC_TOUCH,
    INPUT_SRC_KEYPAD,
    INPUT_SRC_REMOTE,
    INPUT_SRC_KEYBOARD
};

// The source that last reported a press, until that is released.
inline InputSource input_source = INPUT_SRC_NONE;

// Each returns one event.
int poll_touch(const ButtonRecord* table);
int poll_keypad(const ButtonRecord* table);
int poll_remote(const ButtonRecord* table);
int poll_keyboard(const ButtonRecord* table, bool pass_text);

bool any_button_held();
