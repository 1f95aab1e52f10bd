// A full-screen menu of wide buttons.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "common/gate/buttons.h"

struct MenuItem {
    const char* label;
    int16_t top;
    int16_t bottom;
    uint16_t key;
    std::function<void()> action = nullptr;  // none: it is pressed to no effect
    bool at_press = false;  // acts without waiting for the release, and leaves the screen alone
};

// Runs until its EXIT item, the one with KEY_ESC, is chosen, or until `done` is set by an action.
void run_menu(std::string_view title, int title_y, const std::vector<MenuItem>& items,
              const bool& done = false);
