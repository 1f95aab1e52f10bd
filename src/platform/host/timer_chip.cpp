/*
 * Works out ticks and counter values from the machine's clock and the moment of the last load, so
 * nothing has to count along. A latch command freezes the counter, and two reads then fetch it,
 * low byte first. machine.cpp calls timer_chip_serve when a tick is due.
 */
#include "platform/host/timer_chip.h"

#include "platform/bios.h"

namespace {

constexpr int64_t COUNTS_PER_SECOND = 1'193'182;
constexpr int64_t COUNTS_PER_TICK = 65536;
constexpr int64_t SECONDS_PER_DAY = 24 * 60 * 60;
constexpr uint8_t CONTROL_LATCH = 0x00;
constexpr uint8_t CONTROL_MODE_BITS = 0x0E;
constexpr uint8_t MODE_SQUARE_WAVE = 0x06;

// A program that has just set the chip goes on to time its own readings, and is not idling.
constexpr int CALIBRATION_POLLS = 256;

struct TimerChip {
    Micros loaded_at = 0;
    int64_t ticks_when_loaded = 0;
    int64_t ticks_served = 0;
    uint8_t mode = MODE_SQUARE_WAVE;
    uint16_t latch = 0;
    bool high_byte_next = false;
};

TimerChip chip;

int64_t counts_since_load(Micros now) {
    const Micros passed = now - chip.loaded_at;
    // Whole seconds are converted apart from the rest, since one product would overflow 64 bits
    // after some 89 days.
    return passed / SECOND * COUNTS_PER_SECOND + passed % SECOND * COUNTS_PER_SECOND / SECOND;
}

int64_t ticks_at(Micros now) {
    return chip.ticks_when_loaded + counts_since_load(now) / COUNTS_PER_TICK;
}

}  // namespace

void timer_chip_reset() {
    // At 09:00:00, 32,400 s make 589,891 ticks. They also count as served, so a reset raises no
    // tick.
    const int64_t ticks =
        machine_calendar_seconds() % SECONDS_PER_DAY * COUNTS_PER_SECOND / COUNTS_PER_TICK;
    chip = {.loaded_at = machine_now(), .ticks_when_loaded = ticks, .ticks_served = ticks};
    low_memory().vectors[VECTOR_TIMER_TICK] = [] {};
}

void timer_chip_control(uint8_t word) {
    chip.high_byte_next = false;
    if (word != CONTROL_LATCH) {
        chip.mode = word & CONTROL_MODE_BITS;
        machine_expect_polls(CALIBRATION_POLLS);
        return;
    }
    machine_poll();
    const int step = chip.mode == MODE_SQUARE_WAVE ? 2 : 1;
    // The counter runs down, in square wave mode by two: 1000 counts after a load it reads 65535 -
    // 2000 = 63535.
    chip.latch = COUNTS_PER_TICK - 1 - counts_since_load(machine_now()) * step % COUNTS_PER_TICK;
}

void timer_chip_load() {
    const Micros now = machine_now();
    // Ticks so far must be banked before `loaded_at` moves, as ticks_at measures from it. A
    // started tick is lost.
    chip.ticks_when_loaded = ticks_at(now);
    chip.loaded_at = now;
}

uint8_t timer_chip_read() {
    chip.high_byte_next = !chip.high_byte_next;
    return chip.high_byte_next ? chip.latch & 0xFF : chip.latch >> 8;
}

int64_t timer_chip_ticks() {
    return ticks_at(machine_now());
}

Micros timer_chip_serve(Micros now) {
    // Like the interrupt controller, which remembers one request however many it missed.
    if (const int64_t ticks = ticks_at(now); ticks != chip.ticks_served) {
        chip.ticks_served = ticks;
        if (const InterruptHandler handler = low_memory().vectors[VECTOR_TIMER_TICK]) handler();
    }
    const int64_t counts_left = COUNTS_PER_TICK - counts_since_load(now) % COUNTS_PER_TICK;
    // The division rounds down, so 1 is added to land past the tick: a full count takes 54,925.4
    // and gives 54,926.
    return now + counts_left * SECOND / COUNTS_PER_SECOND + 1;
}
