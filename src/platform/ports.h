// I/O ports.
#pragma once

#include <cstdint>

constexpr uint16_t PORT_INTERRUPT_CONTROLLER = 0x20;
constexpr uint16_t PORT_TIMER_CHANNEL_0 = 0x40;
constexpr uint16_t PORT_TIMER_CONTROL = 0x43;
constexpr uint16_t PORT_KEYBOARD = 0x60;

// An index port; the register that it selects is at the port after it.
constexpr uint16_t PORT_VGA_SEQUENCER = 0x3C4;
constexpr uint16_t PORT_VGA_GRAPHICS = 0x3CE;

uint8_t port_in(uint16_t port);
void port_out(uint16_t port, uint8_t value);
