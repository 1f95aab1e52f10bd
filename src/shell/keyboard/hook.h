// The keyboard hook: for the live screens, which need to know what is held rather than typed.
#pragma once

#include <cstdint>

// Each does nothing when it is already so.
void shell_keyboard_hook();
void shell_keyboard_unhook();

bool kbd_hook_active();

// The KEYBIT_s of the keys that are down.
uint16_t key_state_mask();

// Waits for a key at the console. Under the hook none would ever arrive there, so the hook is
// lifted for the wait and put back after it.
void keyboard_wait_for_key();
