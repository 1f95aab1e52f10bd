// The machine's one clock, and its heartbeat. There are no threads: whatever has to happen beside
// the running program is served from inside the platform's calls.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>

// Microseconds since power-on.
using Micros = int64_t;

constexpr Micros MILLISECOND = 1000;
constexpr Micros SECOND = 1000 * MILLISECOND;
constexpr Micros NEVER = std::numeric_limits<Micros>::max();

enum class ClockKind : bool { real, simulated };

// Does what is due outside the PC, and returns when it next wants to be called. It is also called,
// with `idle` set, whenever the program turns out to be waiting.
using Attendant = std::function<Micros(Micros now, bool idle)>;

void machine_power_on(ClockKind kind, Attendant attendant);

// Puts everything but the clock and the drives back as it was at power-on.
void machine_reset();

bool machine_is_simulated();

// The time, without it counting as a program's look at the clock.
Micros machine_now();

// The DOS clock, and how far its wall time is ahead of the host's file times.
int64_t machine_calendar_seconds();
void machine_set_calendar(int64_t seconds);
int64_t machine_zone_seconds();

// A program asks the clock or the keyboard. Asked often with no work in between, it is idling.
void machine_poll();

// A program got something done.
void machine_note_work();

// The next `polls` polls are work, however they look.
void machine_expect_polls(int polls);

// Serves what is due, unless interrupts are off.
void machine_serve();

// Lets time pass until a device has something, for one short step at most.
void machine_idle();

void machine_wait_until(Micros time);

// While interrupts are off the clock stands still.
void machine_set_interrupts(bool enabled);
