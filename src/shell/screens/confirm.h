// The "Are you sure?" box, and the red band in which a message waits for OK.
#pragma once

#include <string_view>

// Both draw over the screen, which the caller has to redraw.
bool shell_confirm();
void shell_show_message(std::string_view text);
