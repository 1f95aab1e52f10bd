/*
 * Measures timers by comparing stamps when asked; a one-shot keeps its stamp and so stays fired.
 */
#include "shell/timers/countdown.h"

void tmr_start(CountdownTimer& timer, uint32_t period, TimerMode mode) {
    timer = {timer.unit, mode, period, period, tmr_stamp(timer.unit)};
}

uint32_t tmr_elapsed(CountdownTimer& timer) {
    const TimerStamp now = tmr_stamp(timer.unit);
    const uint32_t elapsed = tmr_stamp_diff(timer.stamp, now, timer.unit);
    if (elapsed < timer.remaining) return 0;
    if (timer.mode == TMR_ONE_SHOT) return elapsed;
    if (timer.mode == TMR_PERIODIC) {
        // With a period of 100, asking at 130 gives an overshoot of 30 and leaves 70, so the next
        // firing is due at 200.
        const uint32_t overshoot = elapsed - timer.remaining;
        timer.remaining =
            timer.period - (overshoot <= timer.period ? overshoot : elapsed % timer.period);
    }
    timer.stamp = now;
    return elapsed;
}
