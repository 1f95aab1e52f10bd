/*
 * Keeps the clock, real or simulated, and calls the timer chip and the attendant from within the
 * program's own calls. Polls use up a budget that work refills; when it runs out, machine_idle
 * tells the attendant so and lets time pass. All state sits in one Machine, which machine_power_on
 * replaces before it resets the devices.
 */
#include "platform/host/machine.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "platform/bios.h"
#include "platform/host/keyboard.h"
#include "platform/host/serial_lines.h"
#include "platform/host/timer_chip.h"
#include "platform/host/video.h"
#include "platform/host/windows_host.h"

namespace {

// A few passes of a screen's event loop, so that it has seen whatever the last step brought.
constexpr int POLLS_BEFORE_IDLING = 16;

constexpr Micros LONGEST_SLEEP = 10 * MILLISECOND;
constexpr Micros LONGEST_JUMP = 2 * MILLISECOND;
constexpr Micros SIMULATED_POLL = 1;
constexpr int64_t SIMULATED_START = 1'767'603'600;  // 2026-01-05 09:00:00

struct Machine {
    ClockKind kind = ClockKind::simulated;
    Attendant attendant;
    Micros now = 0;
    Micros host_at_power_on = 0;
    Micros calendar_at_power_on = SIMULATED_START * SECOND;
    int64_t zone_seconds = 0;
    Micros attendant_due = 0;
    Micros tick_due = 0;
    int polls_left = POLLS_BEFORE_IDLING;
    uint64_t picture = 0;
    bool interrupts = true;
    bool serving = false;
};

Machine machine;

Micros host_micros(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec * SECOND + time.tv_nsec / 1000;
}

void attend(bool idle) {
    machine.attendant_due = machine.attendant ? machine.attendant(machine.now, idle) : NEVER;
}

void serve(bool idle) {
    // A tick handler or attendant that polls would come back here, so `serving` keeps service from
    // nesting.
    if (!machine.interrupts || machine.serving) return;
    machine.serving = true;
    if (machine.now >= machine.tick_due) machine.tick_due = timer_chip_serve(machine.now);
    if (idle || machine.now >= machine.attendant_due) attend(idle);
    machine.serving = false;
}

void pass_time(Micros limit) {
    const Micros now = machine_now();
    const Micros step = machine_is_simulated() ? LONGEST_JUMP : LONGEST_SLEEP;
    // With the simulated clock at 5000 and no limit, time moves to 7000 at most, or to 5300 if a
    // byte is due then.
    const Micros until =
        std::min({limit, now + step, machine.attendant_due, serial_lines_next_arrival(now)});
    if (machine_is_simulated()) {
        // At least one microsecond passes even if something is already due, so waiting loops get
        // ahead.
        machine.now = std::max(until, now + SIMULATED_POLL);
    } else {
        serial_lines_sleep(std::max<Micros>(until - now, 0));
    }
    machine_serve();
}

}  // namespace

void machine_power_on(ClockKind kind, Attendant attendant) {
    machine = {.kind = kind, .attendant = std::move(attendant)};
    const Micros host_time = host_micros(CLOCK_REALTIME);
    const time_t host_seconds = host_time / SECOND;
    tm local{};
    localtime_r(&host_seconds, &local);
    machine.zone_seconds = local.tm_gmtoff;
    if (kind == ClockKind::real) {
        machine.host_at_power_on = host_micros(CLOCK_MONOTONIC);
        machine.calendar_at_power_on = host_time + machine.zone_seconds * SECOND;
    }
    machine_reset();
}

void machine_reset() {
    // This comes first because timer_chip_reset reads the clock, which stands still while
    // interrupts are off.
    machine.interrupts = true;
    // Clearing low memory wipes the vectors, so it must precede the keyboard and timer resets that
    // install theirs.
    low_memory() = {};
    speaker_off();
    keyboard_reset();
    timer_chip_reset();
    video_set_mode(VideoMode::text);
    serial_lines_close_all();
    windows_host_unload_all();
}

bool machine_is_simulated() {
    return machine.kind == ClockKind::simulated;
}

Micros machine_now() {
    // With interrupts off the last reading stays valid; the real clock catches up at the first
    // reading after they are on again.
    if (!machine_is_simulated() && machine.interrupts) {
        machine.now = host_micros(CLOCK_MONOTONIC) - machine.host_at_power_on;
    }
    return machine.now;
}

int64_t machine_calendar_seconds() {
    return (machine.calendar_at_power_on + machine_now()) / SECOND;
}

void machine_set_calendar(int64_t seconds) {
    // Only the calendar's base moves; machine_now and all due times stay as they are.
    machine.calendar_at_power_on = seconds * SECOND - machine_now();
}

int64_t machine_zone_seconds() {
    return machine.zone_seconds;
}

void machine_poll() {
    if (!machine.interrupts || machine.serving) return;
    if (machine_is_simulated()) machine.now += SIMULATED_POLL;
    const uint64_t picture = video_fingerprint();
    // A changed picture counts as work, so a program that draws while polling is not taken for
    // idle.
    if (std::exchange(machine.picture, picture) != picture) machine_note_work();
    if (--machine.polls_left > 0) {
        machine_serve();
    } else {
        machine_idle();
    }
}

void machine_note_work() {
    machine_expect_polls(POLLS_BEFORE_IDLING);
}

void machine_expect_polls(int polls) {
    // The larger budget wins: a request for 16 does not cut short 256 that are still left.
    machine.polls_left = std::max(machine.polls_left, polls);
}

void machine_serve() {
    machine_now();
    serve(false);
}

void machine_idle() {
    machine_now();
    serve(true);
    pass_time(NEVER);
    machine_note_work();
}

// Gives up when interrupts are off, as the real clock would then never reach `time`.
void machine_wait_until(Micros time) {
    while (machine.interrupts && machine_now() < time) pass_time(time);
}

void machine_set_interrupts(bool enabled) {
    // The poll comes while interrupts are still on, to serve what is due and refresh the clock
    // before it stops.
    if (!enabled) machine_poll();
    machine.interrupts = enabled;
}
