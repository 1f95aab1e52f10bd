/*
 * Turns the timer chip's count and the BIOS tick count into instants and the time between them. A
 * stamp pairs coarse ticks with the chip's fine count, which runs down; tmr_stamp_diff subtracts
 * each part and borrows a tick when the count has passed its wrap. Seconds take a separate path
 * through dos_time(). The sums expect channel 0 to run down once a tick from 65536, as
 * pit_program(PIT_RATE_GENERATOR) sets it.
 */
#include "shell/timers/stamp.h"

#include "platform/bios.h"
#include "platform/clock.h"
#include "platform/ports.h"

namespace {

constexpr uint8_t PIT_LATCH = 0x00;
constexpr uint8_t SELECT_REQUEST_REGISTER = 0x0A;
constexpr uint8_t TIMER_REQUEST = 0x01;
constexpr int64_t MICROSECONDS_PER_TICK = 54925;
constexpr int64_t MICROSECONDS_PER_MILLISECOND = 1000;

// The chip counts at 1.193182 MHz, 0.8381 us a count. Kept as a fraction, so that the sums stay
// in integers and truncate where the timers expect them to.
constexpr int64_t MICROSECONDS_PER_COUNT_TIMES = 8381;
constexpr int64_t MICROSECONDS_PER_COUNT_PER = 10000;

// With a count this low the request is of a wrap that came after the latch.
constexpr int JUST_BEFORE_WRAP = 20;

uint16_t read_latch() {
    const uint8_t low = port_in(PORT_TIMER_CHANNEL_0);
    return low | port_in(PORT_TIMER_CHANNEL_0) << 8;
}

// Interrupts stay off so that the tick count can't move between the reads. The latch comes first,
// so a request seen after it may belong to a later wrap, which true_ticks sorts out.
TimerStamp tmr_stamp_pit() {
    TimerStamp stamp;
    interrupts_disable();
    port_out(PORT_TIMER_CONTROL, PIT_LATCH);
    port_out(PORT_INTERRUPT_CONTROLLER, SELECT_REQUEST_REGISTER);
    stamp.irq_pending = (port_in(PORT_INTERRUPT_CONTROLLER) & TIMER_REQUEST) != 0;
    stamp.tick_count = bios_tick_count();
    stamp.pit_count = read_latch();
    interrupts_enable();
    return stamp;
}

// A pending request adds the tick the BIOS hasn't counted: at count 65000 the chip has just
// wrapped, and 7 ticks become 8. At count 10 the latch came before the wrap, and 7 stays.
int64_t true_ticks(const TimerStamp& stamp) {
    return int64_t{stamp.tick_count} +
           (stamp.irq_pending && stamp.pit_count > JUST_BEFORE_WRAP ? 1 : 0);
}

}  // namespace

void pit_program(PitMode mode) {
    port_out(PORT_TIMER_CONTROL, mode);
    // Low byte, then high byte; the chip takes 0 as 65536.
    port_out(PORT_TIMER_CHANNEL_0, 0);
    port_out(PORT_TIMER_CHANNEL_0, 0);
}

uint16_t pit_read_count() {
    port_out(PORT_TIMER_CONTROL, PIT_LATCH);
    return read_latch();
}

TimerStamp tmr_stamp(TimerUnit unit) {
    return unit == TMR_UNIT_S ? TimerStamp{dos_time()} : tmr_stamp_pit();
}

int64_t microseconds_of_counts(int64_t counts) {
    return counts * MICROSECONDS_PER_COUNT_TIMES / MICROSECONDS_PER_COUNT_PER;
}

uint32_t tmr_stamp_diff(const TimerStamp& earlier, const TimerStamp& later, TimerUnit unit) {
    if (unit == TMR_UNIT_S) return later.seconds - earlier.seconds;
    int64_t counts = earlier.pit_count - later.pit_count;
    int64_t ticks = true_ticks(later) - true_ticks(earlier);
    if (ticks < 0) ticks += BIOS_TICKS_PER_DAY;
    // From count 1000 to 60000 over one tick gives -59000, which becomes 6536 counts, or 5477 us,
    // and uses up the tick.
    if (counts < 0) {
        counts += PIT_FULL_COUNT;
        if (ticks > 0) --ticks;
    }
    const int64_t divisor = unit == TMR_UNIT_MS ? MICROSECONDS_PER_MILLISECOND : 1;
    // Each part is cut to whole milliseconds by itself: 6536 counts and one tick make 5 + 54 = 59
    // ms.
    return microseconds_of_counts(counts) / divisor + ticks * MICROSECONDS_PER_TICK / divisor;
}
