// The DOS console: text to the screen and to standard output, keys from the BIOS's buffer.
#pragma once

#include <cstdint>
#include <string_view>

void console_write(std::string_view text);

bool console_key_waiting();

// Waits for a key and returns its character or, when it has none, its scan code times 256.
uint16_t console_read_key();
