/*
 * Scan bytes enter through keyboard_send, which stores the byte and calls whatever handler the
 * interrupt vector holds; keyboard_reset puts the BIOS handler there. That handler turns key
 * presses into characters with two tables and the modifier flags in low memory, and queues them. A
 * program that replaces the vector can fetch the byte with keyboard_data, and the queue gets
 * nothing unless the BIOS handler runs too.
 */
#include "platform/host/keyboard.h"

#include <deque>
#include <string_view>

#include "platform/bios.h"
#include "platform/host/machine.h"
#include "platform/scan_codes.h"

namespace {

using namespace std::string_view_literals;

// The characters of the main block, indexed by scan code.
constexpr std::string_view PLAIN =
    "\0\033"
    "1234567890-=\b\tqwertyuiop[]\r\0asdfghjkl;'`\0\\zxcvbnm,./\0\0\0 "sv;
constexpr std::string_view SHIFTED =
    "\0\033"
    "!@#$%^&*()_+\b\tQWERTYUIOP{}\r\0ASDFGHJKL:\"~\0|ZXCVBNM<>?\0\0\0 "sv;
// The sv suffix keeps embedded zeros in the length. Both tables must end at the space bar, as
// character_of checks only PLAIN's size before indexing either.
static_assert(PLAIN.size() == SCAN_SPACE + 1 && SHIFTED.size() == PLAIN.size());

constexpr size_t BUFFER_BYTES = 256;
constexpr uint8_t CONTROL_CHARACTER_MASK = 0x1F;
constexpr uint8_t FLAG_RIGHT_SHIFT = 0x01;
constexpr uint8_t FLAG_LEFT_SHIFT = 0x02;

uint8_t data = 0;
std::deque<uint8_t> buffer;

uint8_t flag_of_modifier(uint8_t key) {
    switch (key) {
    case SCAN_RIGHT_SHIFT: return FLAG_RIGHT_SHIFT;
    case SCAN_LEFT_SHIFT: return FLAG_LEFT_SHIFT;
    case SCAN_CTRL: return KEYBOARD_FLAG_CTRL;
    default: return 0;
    }
}

uint8_t character_of(uint8_t key, uint8_t flags) {
    if (key == SCAN_PAD_PLUS) return '+';
    if (key >= PLAIN.size()) return 0;
    const bool letter = PLAIN[key] >= 'a' && PLAIN[key] <= 'z';
    // For example, Ctrl+C: 'c' is 0x63, and 0x63 & 0x1F gives 0x03.
    if (letter && (flags & KEYBOARD_FLAG_CTRL) != 0) return PLAIN[key] & CONTROL_CHARACTER_MASK;
    const bool shift = (flags & KEYBOARD_FLAG_SHIFT) != 0;
    // Caps Lock inverts Shift for letters alone: with both on, the A key gives 'a' and the 1 key
    // '!'.
    return shift != (letter && caps_lock_on()) ? SHIFTED[key] : PLAIN[key];
}

void bios_keyboard_handler() {
    // The prefix leaves no trace, so the key after it counts as the plain key of that code.
    if (data == SCAN_PREFIX) return;
    const uint8_t key = data & ~SCAN_BREAK;
    const bool down = (data & SCAN_BREAK) == 0;
    uint8_t& flags = low_memory().keyboard_flags;
    if (const uint8_t flag = flag_of_modifier(key)) {
        flags = down ? flags | flag : flags & ~flag;
    } else if (down && key == SCAN_CAPS_LOCK) {
        flags ^= KEYBOARD_FLAG_CAPS_LOCK;
    } else if (down && buffer.size() < BUFFER_BYTES) {
        buffer.push_back(character_of(key, flags));
        // Room is checked before the pair and not between its bytes, so a 0 is never queued
        // without its scan code.
        if (buffer.back() == 0) buffer.push_back(key);
    }
}

}  // namespace

void keyboard_reset() {
    buffer.clear();
    low_memory().vectors[VECTOR_KEYBOARD] = bios_keyboard_handler;
}

void keyboard_send(uint8_t scan_byte) {
    data = scan_byte;
    machine_note_work();
    if (const InterruptHandler handler = low_memory().vectors[VECTOR_KEYBOARD]) handler();
}

uint8_t keyboard_data() {
    return data;
}

bool keyboard_buffer_empty() {
    return buffer.empty();
}

// Callers must rule out an empty buffer first: front and pop_front need an element.
uint8_t keyboard_buffer_take() {
    const uint8_t byte = buffer.front();
    buffer.pop_front();
    return byte;
}

std::optional<KeyStroke> key_stroke_of(char character) {
    // 0 fills the tables' unused places, so a search for it would find a key that types nothing.
    if (character == 0) return std::nullopt;
    if (const size_t key = PLAIN.find(character); key != std::string_view::npos) {
        return KeyStroke{static_cast<uint8_t>(key), false};
    }
    if (const size_t key = SHIFTED.find(character); key != std::string_view::npos) {
        return KeyStroke{static_cast<uint8_t>(key), true};
    }
    return std::nullopt;
}
