// Stopwatches, which add up intervals. In microseconds they are net of their own measuring.
#pragma once

#include "shell/timers/stamp.h"

// A locked stopwatch keeps interrupts off while it runs, so it can measure one tick at most.
enum StopwatchMode : uint8_t { SW_MODE_NORMAL, SW_MODE_LOCKED };

struct Stopwatch {
    TimerUnit unit = TMR_UNIT_US;
    StopwatchMode mode = SW_MODE_NORMAL;
    bool running = false;
    uint32_t starts = 0;
    uint32_t total = 0;
    TimerStamp start;
};

void sw_start(Stopwatch& watch);
void sw_stop(Stopwatch& watch);

// Times empty starts and stops in both modes.
void sw_measure_overhead();
