// What the main screen shows: the logo, the module's state, an imported patient and the buttons.
#pragma once

#include <string_view>

#include "common/gate/buttons.h"

enum MainEvent : int16_t {
    BTN_CONTRAST_UP = 100,
    BTN_CONTRAST_DOWN,
    BTN_SETUP,
    BTN_STUDIES,
    BTN_TEMP_FILES,
    BTN_LOOKUP,
    BTN_EXIT,
    BTN_SHUTDOWN,
    BTN_WINDOWS_MODE,
    BTN_IMPORT,
};

// What Import shows while the setup record isn't the site's.
constexpr std::string_view NO_SETUP_NO_IMPORT = "Setup file unreadable; no import.";

// As of the last drawing. Those that aren't shown still answer to their keys.
const ButtonRecord* main_buttons();

void main_screen_draw();

// The number of the firmware check's state, in the corner where "OK" will be.
void main_screen_show_check();
