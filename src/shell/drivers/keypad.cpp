/*
 * Turns the raw input lines into at most one debounced key per scan. keypad_scan reads the lines
 * once and passes them to the handler of the current phase; a key goes through proving if it must
 * be held, then holding, and its release through quiet back to idle. The phase, bank and key live
 * in keypad, and one timer serves both waits.
 */
#include "shell/drivers/keypad.h"

#include "shell/drivers/digital_io.h"
#include "shell/settings.h"
#include "shell/timers/shell_timers.h"

namespace {

constexpr uint32_t HOLD_MS = 60;
constexpr uint32_t QUIET_MS = 15;

enum class Phase : uint8_t {
    idle,
    proving,  // a key that must be held is waiting out its time
    holding,
    quiet,  // after a release the contacts have to settle
};

struct Keypad {
    Phase phase = Phase::idle;
    uint8_t bank = DIO_BANK_0;
    const KeypadKey* current = nullptr;  // null also while an unknown key is held
};

Keypad keypad;

// The same input means different keys in the two banks, so keypad.bank must be set before the
// call.
const KeypadKey* look_up(uint8_t input) {
    for (const KeypadKey& key : keypad_key_map) {
        if (key.bank == keypad.bank && key.input == input) return &key;
    }
    return nullptr;
}

PanelKey held_key() {
    return keypad.phase == Phase::holding && keypad.current != nullptr ? keypad.current->key
                                                                       : PANEL_KEY_NONE;
}

void take(uint8_t input) {
    keypad.current = look_up(input);
    const bool must_be_held = keypad.current != nullptr && keypad.current->must_be_held;
    keypad.phase = must_be_held ? Phase::proving : Phase::holding;
    if (must_be_held) tmr_start(TMR_KEYPAD, HOLD_MS, TMR_ONE_SHOT);
}

// The key's bank stays selected while it is held.
void scan_idle(uint8_t input) {
    if (input != DIO_NO_KEY) {
        // The first reading only shows that some key is down; selecting the banks in turn finds
        // out which.
        for (const uint8_t bank : {DIO_BANK_0, DIO_BANK_1}) {
            dio_select(bank);
            keypad.bank = bank;
            if (const uint8_t in_bank = dio_read_in(); in_bank != DIO_NO_KEY) return take(in_bank);
        }
    }
    dio_select(0);
}

void scan_proving(uint8_t input) {
    const KeypadKey* key = look_up(input);
    if (tmr_elapsed(TMR_KEYPAD) == 0) {
        // Before the 60 ms are over, only a key that needn't be held can take over; a release or
        // another input is ignored until then.
        if (key != nullptr && !key->must_be_held) take(input);
    } else if (input == DIO_NO_KEY) {
        keypad.phase = Phase::idle;
        dio_select(0);
    } else if (key == keypad.current) {
        keypad.phase = Phase::holding;
    } else {
        take(input);
    }
}

void scan_holding(uint8_t input) {
    // Any input counts as still held, so sliding to another key keeps reporting the first.
    if (input != DIO_NO_KEY) return;
    dio_select(0);
    keypad.phase = Phase::quiet;
    tmr_start(TMR_KEYPAD, QUIET_MS, TMR_ONE_SHOT);
}

void scan_quiet(uint8_t input) {
    if (tmr_elapsed(TMR_KEYPAD) != 0) {
        keypad.phase = Phase::idle;
    } else if (input != DIO_NO_KEY) {
        // Each contact restarts the wait: with a release at 0 ms and a bounce at 10 ms, idle
        // returns no sooner than 25 ms.
        tmr_start(TMR_KEYPAD, QUIET_MS, TMR_ONE_SHOT);
    }
}

}  // namespace

PanelKey keypad_scan() {
    // The select lines also clock the cuff selector, so scanning must not touch them on such a
    // station.
    if (settings.setup.auto_cuff_select != 0) return PANEL_KEY_NONE;
    const uint8_t input = dio_read_in();
    switch (keypad.phase) {
    case Phase::idle: scan_idle(input); break;
    case Phase::proving: scan_proving(input); break;
    case Phase::holding: scan_holding(input); break;
    case Phase::quiet: scan_quiet(input); break;
    }
    return held_key();
}
