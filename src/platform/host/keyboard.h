// The keyboard controller, and the BIOS's handler of interrupt 9 with its key buffer.
#pragma once

#include <cstdint>
#include <optional>

void keyboard_reset();

// A byte arrives from the keyboard and raises interrupt 9.
void keyboard_send(uint8_t scan_byte);

// That byte, as the handler reads it from its port.
uint8_t keyboard_data();

// The BIOS's buffer as DOS reads it: a character, or a 0 and then a scan code.
bool keyboard_buffer_empty();
uint8_t keyboard_buffer_take();

struct KeyStroke {
    uint8_t scan_code = 0;
    bool shift = false;
};

// The key that types a character while Caps Lock is off.
std::optional<KeyStroke> key_stroke_of(char character);
