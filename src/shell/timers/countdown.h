// Countdown timers. No interrupt drives them: they are looked at when somebody asks.
#pragma once

#include "shell/timers/stamp.h"

enum TimerMode : uint8_t {
    TMR_PERIODIC,  // keeps its phase, and fires once however late it is asked
    TMR_RESTAMP,   // starts its period again when it is found to have passed
    TMR_ONE_SHOT,  // stays fired
};

struct CountdownTimer {
    TimerUnit unit = TMR_UNIT_MS;
    TimerMode mode = TMR_ONE_SHOT;
    uint32_t period = 0;
    uint32_t remaining = 0;
    TimerStamp stamp;
};

void tmr_start(CountdownTimer& timer, uint32_t period, TimerMode mode);

// 0 until the period has passed, then the time since the timer was started or last fired.
uint32_t tmr_elapsed(CountdownTimer& timer);
