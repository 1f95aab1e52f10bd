// A whole screen for typing one line: a title, the line between two rules, and a keyboard.
#pragma once

#include "common/ui/on_screen_keyboard.h"

// Draws the screen around the editor's cells, and puts the cursor after the value.
void keyboard_screen_begin(std::string_view title, const ButtonRecord* keyboard, LineEditor& editor,
                           std::string_view prompt, std::string_view value, int limit);
