/*
 * Adds up the time between starts and stops. A normal stopwatch subtracts two stamps; a locked one
 * turns interrupts off, restarts the chip at its full count and reads how far it has run down, so
 * each locked start needs its stop to turn interrupts on again. sw_measure_overhead times the same
 * two calls with nothing between them, and sw_stop takes the result off each microsecond interval,
 * down to 0 at the lowest.
 */
#include "shell/timers/stopwatch.h"

#include <algorithm>
#include <array>

#include "platform/bios.h"

namespace {

constexpr uint32_t OVERHEAD_SAMPLES = 100;

std::array<uint32_t, 2> overhead_us;

uint32_t stop_locked() {
    const uint16_t count = pit_read_count();
    interrupts_enable();
    return microseconds_of_counts(PIT_FULL_COUNT - count);
}

}  // namespace

void sw_start(Stopwatch& watch) {
    if (watch.running) return;
    watch.running = true;
    ++watch.starts;
    if (watch.mode == SW_MODE_LOCKED) {
        interrupts_disable();
        pit_program(PIT_RATE_GENERATOR);
    } else {
        watch.start = tmr_stamp(watch.unit);
    }
}

void sw_stop(Stopwatch& watch) {
    if (!watch.running) return;
    watch.running = false;
    const uint32_t passed = watch.mode == SW_MODE_LOCKED
                                ? stop_locked()
                                : tmr_stamp_diff(watch.start, tmr_stamp(watch.unit), watch.unit);
    watch.total +=
        passed - (watch.unit == TMR_UNIT_US ? std::min(passed, overhead_us[watch.mode]) : 0);
}

void sw_measure_overhead() {
    // Cleared first, or sw_stop would take the old overhead off the samples being measured.
    overhead_us = {};
    for (const StopwatchMode mode : {SW_MODE_NORMAL, SW_MODE_LOCKED}) {
        Stopwatch watch{TMR_UNIT_US, mode};
        while (watch.starts < OVERHEAD_SAMPLES) {
            sw_start(watch);
            sw_stop(watch);
        }
        // The mean, rounded to the nearest and then raised by one: a total of 730 gives 780 / 100
        // + 1 = 8 us.
        overhead_us[mode] = (watch.total + OVERHEAD_SAMPLES / 2) / OVERHEAD_SAMPLES + 1;
    }
}
