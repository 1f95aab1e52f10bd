/*
 * Hands each port access to the device that owns the port, and the rest to the box's peripherals.
 */
#include "platform/ports.h"

#include "platform/host/keyboard.h"
#include "platform/host/peripherals.h"
#include "platform/host/timer_chip.h"
#include "platform/host/video.h"

namespace {

constexpr uint8_t FLOATING_BUS = 0xFF;

// The clock stands still while interrupts are off, so no request is ever left waiting.
constexpr uint8_t NO_INTERRUPT_REQUESTS = 0;

}  // namespace

uint8_t port_in(uint16_t port) {
    switch (port) {
    case PORT_INTERRUPT_CONTROLLER: return NO_INTERRUPT_REQUESTS;
    case PORT_TIMER_CHANNEL_0: return timer_chip_read();
    case PORT_KEYBOARD: return keyboard_data();
    // Without a port_in hook an unknown port reads as 0xFF.
    default: return peripherals().port_in ? peripherals().port_in(port) : FLOATING_BUS;
    }
}

void port_out(uint16_t port, uint8_t value) {
    switch (port) {
    // Interrupts are plain function calls here, so an acknowledgement has nothing to do.
    case PORT_INTERRUPT_CONTROLLER: break;
    // The value is ignored: each byte written restarts the count at its full length.
    case PORT_TIMER_CHANNEL_0: timer_chip_load(); break;
    case PORT_TIMER_CONTROL: timer_chip_control(value); break;
    case PORT_VGA_SEQUENCER:
    case PORT_VGA_SEQUENCER + 1:
    case PORT_VGA_GRAPHICS:
    case PORT_VGA_GRAPHICS + 1: video_port_out(port, value); break;
    default:
        if (peripherals().port_out) peripherals().port_out(port, value);
    }
}
