/*
 * Answers the BIOS calls from state shared by the whole process: the printer goes through
 * callbacks that may be plugged in, and ticks and interrupts through the machine layer.
 */
#include "platform/bios.h"

#include <utility>

#include "platform/host/machine.h"
#include "platform/host/peripherals.h"
#include "platform/host/timer_chip.h"

namespace {

LowMemory memory;
Peripherals plugged_in;
int tone_on = 0;
int tone_unheard = 0;

}  // namespace

LowMemory& low_memory() {
    return memory;
}

Peripherals& peripherals() {
    return plugged_in;
}

uint32_t bios_tick_count() {
    machine_poll();
    return timer_chip_ticks() % BIOS_TICKS_PER_DAY;
}

void interrupts_disable() {
    machine_set_interrupts(false);
}

void interrupts_enable() {
    machine_set_interrupts(true);
}

uint8_t bios_printer_write(uint8_t byte) {
    machine_note_work();
    machine_serve();
    return plugged_in.printer_write ? plugged_in.printer_write(byte) : BIOS_PRINTER_IO_ERROR;
}

uint8_t bios_printer_status() {
    return plugged_in.printer_status ? plugged_in.printer_status() : BIOS_PRINTER_IO_ERROR;
}

void speaker_on(int hertz) {
    tone_on = tone_unheard = hertz;
}

void speaker_off() {
    tone_on = 0;
}

// Reports a tone once even if it has already stopped: after speaker_on(440) and speaker_off(), the
// first call returns 440 and the next 0.
int speaker_listen() {
    return std::exchange(tone_unheard, tone_on);
}

void bios_restart() {
    throw MachineRestart{};
}
