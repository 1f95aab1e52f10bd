// Keys as the keyboard sends them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

struct Key {
    uint8_t scan_code = 0;
    uint8_t modifier = 0;  // the scan code of the key that is held with it, if any
};

// A key's name in a script, or one character.
std::optional<Key> key_named(std::string_view name);

// The key that gives this character with Caps Lock as it is now.
Key key_typing(char character);

void key_down(Key key);
void key_up(Key key);
