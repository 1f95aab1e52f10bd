// The character keys of the keyboards on the screen.
#pragma once

#include <initializer_list>
#include <vector>

#include "common/gate/buttons.h"

// A whole table: the screen's own buttons, the character keys moved down by `offset_y`, the end.
std::vector<ButtonRecord> with_character_keys(std::initializer_list<ButtonRecord> buttons,
                                              int offset_y = 0);
