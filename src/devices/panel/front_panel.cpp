/*
 * Answers the PC's digital I/O ports: a write latches the output lines, and a read gives the
 * selector's count or the held key's line.
 */
#include "devices/panel/front_panel.h"

uint8_t FrontPanel::port_in(uint16_t port) const {
    if (port != setup_.dio_in_port) return 0xFF;
    // The selector answers each bit with its index, so a lost pulse shows at once.
    const uint8_t lines = setup_.auto_cuff_select != 0 ? bits_taken_ : keypad_lines();
    return setup_.dio_type == DIO_TYPE_PORT ? lines : lines << 4 ^ DIO_LPT_INVERTED_BIT;
}

void FrontPanel::port_out(uint16_t port, uint8_t value) {
    if (port != setup_.dio_out_port) return;
    // Compared with the old output_, so only a rising clock counts.
    if ((value & ~output_ & DIO_SELECTOR_CLOCK) != 0)
        bits_taken_ = (bits_taken_ + 1) % CUFF_SELECTOR_BITS;
    output_ = value;
}

uint8_t FrontPanel::keypad_lines() const {
    const uint8_t bank = output_ & DIO_SELECT_BITS;
    for (const KeypadKey& key : keypad_key_map) {
        // With no bank selected, the held key answers whatever its bank.
        if (key.key == held_ && (bank == 0 || bank == key.bank)) return key.input;
    }
    return DIO_NO_KEY;
}
