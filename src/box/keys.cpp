/*
 * Translates names and characters into keys, and keys into the bytes that a keyboard sends. A Key
 * carries at most one modifier, which goes down before the key and comes up after it.
 */
#include "box/keys.h"

#include <cctype>
#include <map>

#include "platform/bios.h"
#include "platform/host/keyboard.h"
#include "platform/scan_codes.h"

namespace {

constexpr std::string_view CTRL_PREFIX = "ctrl+";

const std::map<std::string_view, uint8_t> NAMED_KEYS = {
    {"esc", SCAN_ESC},     {"enter", SCAN_ENTER},
    {"space", SCAN_SPACE}, {"backspace", SCAN_BACKSPACE},
    {"up", SCAN_UP},       {"down", SCAN_DOWN},
    {"left", SCAN_LEFT},   {"right", SCAN_RIGHT},
    {"pgup", SCAN_PGUP},   {"pgdn", SCAN_PGDN},
    {"home", SCAN_HOME},   {"end", SCAN_END},
    {"ins", SCAN_INS},     {"del", SCAN_DEL},
    {"f1", SCAN_F1},       {"f9", SCAN_F9},
    {"f10", SCAN_F10},     {"plus", SCAN_PAD_PLUS},
};

void send(uint8_t scan_code, uint8_t break_bit) {
    // Codes from SCAN_HOME up get the prefix byte, on the press and on the release alike; the
    // keypad's plus lies in that range but goes without.
    const bool grey = scan_code >= SCAN_HOME && scan_code != SCAN_PAD_PLUS;
    if (grey) keyboard_send(SCAN_PREFIX);
    keyboard_send(scan_code | break_bit);
}

}  // namespace

std::optional<Key> key_named(std::string_view name) {
    if (const auto found = NAMED_KEYS.find(name); found != NAMED_KEYS.end())
        return Key{found->second};
    const bool ctrl = name.starts_with(CTRL_PREFIX);
    if (ctrl) name.remove_prefix(CTRL_PREFIX.size());
    const auto stroke = name.size() == 1 ? key_stroke_of(name[0]) : std::nullopt;
    if (!stroke) return std::nullopt;
    // Ctrl takes the only modifier, so the character's own shift is dropped.
    if (ctrl) return Key{stroke->scan_code, SCAN_CTRL};
    return stroke->shift ? Key{stroke->scan_code, SCAN_LEFT_SHIFT} : Key{stroke->scan_code};
}

Key key_typing(char character) {
    const KeyStroke stroke = key_stroke_of(character).value_or(KeyStroke{});
    // Caps Lock turns Shift round for letters only. With it on, 'A' needs no Shift and 'a' does,
    // while '1' stays as it is.
    const bool shift = stroke.shift != (std::isalpha(character) != 0 && caps_lock_on());
    return shift ? Key{stroke.scan_code, SCAN_LEFT_SHIFT} : Key{stroke.scan_code};
}

void key_down(Key key) {
    if (key.modifier != 0) send(key.modifier, 0);
    send(key.scan_code, 0);
}

void key_up(Key key) {
    send(key.scan_code, SCAN_BREAK);
    if (key.modifier != 0) send(key.modifier, SCAN_BREAK);
}
