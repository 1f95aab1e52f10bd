// Instants read from the timer chip and the BIOS's tick count, and the time between two of them.
#pragma once

#include <cstdint>

enum TimerUnit : uint8_t { TMR_UNIT_US, TMR_UNIT_MS, TMR_UNIT_S };

struct TimerStamp {
    int64_t seconds = 0;
    uint16_t pit_count = 0;  // counts down
    uint32_t tick_count = 0;
    bool irq_pending = false;  // the chip has wrapped, and the tick count doesn't know yet
};

constexpr int32_t PIT_FULL_COUNT = 65536;

enum PitMode : uint8_t { PIT_RATE_GENERATOR = 0x34, PIT_SQUARE_WAVE = 0x36 };

// Starts channel 0 again from its full count.
void pit_program(PitMode mode);
uint16_t pit_read_count();

// Fills what the unit needs.
TimerStamp tmr_stamp(TimerUnit unit);

uint32_t tmr_stamp_diff(const TimerStamp& earlier, const TimerStamp& later, TimerUnit unit);

int64_t microseconds_of_counts(int64_t counts);
