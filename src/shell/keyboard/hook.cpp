/*
 * Replaces the PC's keyboard interrupt handler with one that keeps a mask of which watched keys
 * are down. The handler doesn't pass bytes on to the saved one, so typed keys don't reach the BIOS
 * until the hook is lifted. It changes hook.mask between any two steps of the program, which reads
 * it through key_state_mask().
 */
#include "shell/keyboard/hook.h"

#include <algorithm>
#include <array>

#include "platform/bios.h"
#include "platform/console.h"
#include "platform/ports.h"
#include "platform/scan_codes.h"

namespace {

constexpr uint8_t END_OF_INTERRUPT = 0x20;

// In the order of their bits.
constexpr std::array<uint8_t, 16> WATCHED_KEYS = {
    SCAN_UP,  SCAN_DOWN, SCAN_RIGHT, SCAN_LEFT, SCAN_PAD_PLUS, SCAN_PGUP, SCAN_PGDN, SCAN_INS,
    SCAN_DEL, SCAN_ESC,  SCAN_SPACE, SCAN_HOME, SCAN_END,      SCAN_F9,   SCAN_F10,  SCAN_F1};

struct KeyboardHook {
    bool active = false;
    uint16_t mask = 0;
    InterruptHandler saved_vector = nullptr;
};

KeyboardHook hook;

// A grey key's prefix is no watched key, so the grey keys act like their twins on the keypad.
void shell_keyboard_isr() {
    const uint8_t byte = port_in(PORT_KEYBOARD);
    const auto* key = std::ranges::find(WATCHED_KEYS, byte & ~SCAN_BREAK);
    if (key != WATCHED_KEYS.end()) {
        // Esc sends 0x01 when pressed and 0x81 when released. Both find entry 9, so bit 0x200 is
        // set and then cleared.
        const uint16_t bit = 1 << (key - WATCHED_KEYS.begin());
        hook.mask = (byte & SCAN_BREAK) == 0 ? hook.mask | bit : hook.mask & ~bit;
    }
    // Sent for unwatched keys too: without it the controller would hold back the next keyboard
    // interrupt.
    port_out(PORT_INTERRUPT_CONTROLLER, END_OF_INTERRUPT);
}

}  // namespace

void shell_keyboard_hook() {
    if (hook.active) return;
    interrupts_disable();
    // The mask starts at zero, so no key from an earlier hook still counts as down.
    hook = {.active = true, .saved_vector = low_memory().vectors[VECTOR_KEYBOARD]};
    low_memory().vectors[VECTOR_KEYBOARD] = shell_keyboard_isr;
    interrupts_enable();
}

void shell_keyboard_unhook() {
    if (!hook.active) return;
    interrupts_disable();
    // Has to come before the reset below, which forgets the saved vector.
    low_memory().vectors[VECTOR_KEYBOARD] = hook.saved_vector;
    hook = {};
    interrupts_enable();
}

bool kbd_hook_active() {
    return hook.active;
}

uint16_t key_state_mask() {
    return hook.mask;
}

void keyboard_wait_for_key() {
    const bool hooked = hook.active;
    shell_keyboard_unhook();
    console_read_key();
    if (hooked) shell_keyboard_hook();
}
