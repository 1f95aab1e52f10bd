// Where the box plugs in what is neither a serial line nor the keyboard.
#pragma once

#include <cstdint>
#include <functional>

struct Peripherals {
    // The I/O ports that are not the PC's own.
    std::function<uint8_t(uint16_t port)> port_in;
    std::function<void(uint16_t port, uint8_t value)> port_out;

    // LPT1. Both return the BIOS's status bits.
    std::function<uint8_t(uint8_t byte)> printer_write;
    std::function<uint8_t()> printer_status;
};

Peripherals& peripherals();

// The tone that is on, or was for a moment since the last call; 0 for silence.
int speaker_listen();

// Thrown by bios_restart, to unwind the running programs on the way back to the box.
struct MachineRestart {};
