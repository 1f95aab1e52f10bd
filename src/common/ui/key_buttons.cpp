/*
 * Turns waiting BIOS keys into button events, with the caller's `held_index` as the only state
 * between polls.
 */
#include "common/ui/key_buttons.h"

#include <utility>

#include "platform/console.h"

const ButtonRecord* button_at(const ButtonRecord* table, int index) {
    for (int i = 0; i <= index; ++i) {
        if (table[i].box.x1 == -1 && table[i].code == END_OF_BUTTONS.code) return nullptr;
    }
    return index < 0 ? nullptr : &table[index];
}

int release_button(const ButtonRecord* table, int& held_index) {
    // The index is cleared even if this table has no such record, so a release is reported once at
    // most.
    const ButtonRecord* record = button_at(table, std::exchange(held_index, NO_RECORD));
    return record != nullptr ? released(record->code) : EVT_NONE;
}

int poll_bios_keys(const ButtonRecord* table, int& held_index, bool pass_text) {
    while (console_key_waiting()) {
        uint16_t key = console_read_key();
        if (pass_text && key >= ' ' && key <= '~') return key;
        if (key >= 'A' && key <= 'Z') key += 'a' - 'A';
        // While a button is held, any waiting key counts as its repeat.
        if (const ButtonRecord* record = button_at(table, held_index)) return record->code;
        // The search ends at the first record with key 0, so records with keys must come before
        // those without.
        for (int i = 0; table[i].key != 0; ++i) {
            if (table[i].key != key) continue;
            held_index = i;
            return table[i].code;
        }
    }
    return release_button(table, held_index);
}
