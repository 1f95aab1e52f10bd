// Low memory, interrupts and the BIOS services that the station uses.
#pragma once

#include <array>
#include <cstdint>

#include "platform/fonts.h"

using InterruptHandler = void (*)();

constexpr int VECTOR_KEYBOARD = 0x09;
constexpr int VECTOR_TIMER_TICK = 0x1C;

constexpr uint8_t KEYBOARD_FLAG_SHIFT = 0x03;
constexpr uint8_t KEYBOARD_FLAG_CTRL = 0x04;
constexpr uint8_t KEYBOARD_FLAG_CAPS_LOCK = 0x40;

struct LowMemory {
    std::array<InterruptHandler, 256> vectors{};
    uint8_t keyboard_flags = 0;
    uint8_t lpt1_timeout = 20;  // seconds

    // The inter-application area.
    int16_t child_result_word = 0;
    const Font<14>* text_font = nullptr;
};

LowMemory& low_memory();

inline bool caps_lock_on() {
    return (low_memory().keyboard_flags & KEYBOARD_FLAG_CAPS_LOCK) != 0;
}

// Timer ticks since midnight; it starts again at BIOS_TICKS_PER_DAY.
uint32_t bios_tick_count();
constexpr uint32_t BIOS_TICKS_PER_DAY = 1'573'040;

void interrupts_disable();
void interrupts_enable();

// The printer service on LPT1. Both return the printer's status.
uint8_t bios_printer_write(uint8_t byte);
uint8_t bios_printer_status();

constexpr uint8_t BIOS_PRINTER_NOT_BUSY = 0x80;
constexpr uint8_t BIOS_PRINTER_PAPER_OUT = 0x20;
constexpr uint8_t BIOS_PRINTER_SELECTED = 0x10;
constexpr uint8_t BIOS_PRINTER_IO_ERROR = 0x08;

void speaker_on(int hertz);
void speaker_off();

// Restarts the PC.
[[noreturn]] void bios_restart();
