#include "shell/timers/shell_timers.h"

#include "platform/bios.h"
#include "shell/timers/stopwatch.h"

namespace {

constexpr uint32_t INPUT_PACE_MS = 40;
constexpr uint32_t SECOND_MS = 1000;
constexpr uint32_t BEEP_MS = 500;

// In the BIOS's mode the count runs down twice in a tick, and wouldn't tell the time.
void tmr_pit_init() {
    pit_program(PIT_RATE_GENERATOR);
    sw_measure_overhead();
}

}  // namespace

void shell_start_timers() {
    tmr_pit_init();
    tmr_start(TMR_INPUT_PACE, INPUT_PACE_MS, TMR_PERIODIC);
    tmr_start(TMR_SECONDS, SECOND_MS, TMR_PERIODIC);
    tmr_start(TMR_BEEP, BEEP_MS, TMR_ONE_SHOT);
}

void shell_stop_timers() {
    pit_program(PIT_SQUARE_WAVE);
}

void ptimer_restart_clock() {
    tmr_start(TMR_SECONDS, SECOND_MS, TMR_PERIODIC);
    shell_seconds = 0;
}

void shell_beep() {
    speaker_on(BEEP_HERTZ);
    tmr_start(TMR_BEEP, BEEP_MS, TMR_ONE_SHOT);
}
