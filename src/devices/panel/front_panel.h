// What hangs on the digital I/O lines: the keypad, or in its place the automatic cuff selector.
#pragma once

#include "common/link/panel.h"
#include "common/records/setup_block.h"

class FrontPanel {
public:
    explicit FrontPanel(const SetupBlock& setup) : setup_(setup) {}

    void press(PanelKey key) { held_ = key; }
    void release() { held_ = PANEL_KEY_NONE; }

    uint8_t port_in(uint16_t port) const;
    void port_out(uint16_t port, uint8_t value);

private:
    uint8_t keypad_lines() const;

    SetupBlock setup_;
    PanelKey held_ = PANEL_KEY_NONE;
    uint8_t output_ = 0;
    int bits_taken_ = 0;
};
