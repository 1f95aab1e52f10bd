/*
 * Checks time differences, the periodic tick and the procedure timer against the machine's
 * simulated clock. The timer tests run in a station's child, where delays or repeated polling let
 * time pass.
 */
#include <gmock/gmock.h>

#include "common/gate/client.h"
#include "platform/clock.h"
#include "platform/host/machine.h"
#include "platform/host/peripherals.h"
#include "shell/timers/stamp.h"
#include "support/station.h"

namespace {

constexpr ButtonRecord NO_BUTTONS[] = {END_OF_BUTTONS};

// Returns how many beeps began.
int run_timer_for(int milliseconds) {
    int beeps = 0;
    bool sounding = false;
    for (const Micros end = machine_now() + milliseconds * MILLISECOND; machine_now() < end;) {
        svc_poll_input(NO_BUTTONS);
        svc_proc_timer().entry.tick();
        // The exchange stores the new state and yields the old one, so a beep counts once, when
        // silence turns to 1000 Hz, however many polls it lasts.
        beeps += !std::exchange(sounding, speaker_listen() == 1000) && sounding ? 1 : 0;
    }
    return beeps;
}

// The second number of a stamp counts down from 65536 at 1,193,182 Hz, and the third counts ticks.
// From 1000 to 60000 across a tick is 1000 + 5536 = 6536 counts, or 5.48 ms, given as 5.
TEST(Timers, StampsDifferRightlyAtEveryEdge) {
    const struct {
        TimerStamp earlier, later;
        uint32_t milliseconds;
    } cases[] = {
        {{0, 60000, 10}, {0, 1000, 10}, 49},
        {{0, 1000, 10}, {0, 60000, 11}, 5},           // borrows a tick
        {{0, 1000, 10}, {0, 60000, 10, true}, 5},     // whose interrupt is still pending
        {{0, 1000, 10}, {0, 20, 10, true}, 0},        // which came just after the latch
        {{0, 1000, 1'573'039}, {0, 60000, 0}, 5},     // at midnight
        {{0, 500, 0}, {0, 500, 100'000}, 5'492'500},  // an hour and a half
    };
    for (const auto& [earlier, later, milliseconds] : cases) {
        EXPECT_EQ(tmr_stamp_diff(earlier, later, TMR_UNIT_MS), milliseconds);
    }
}

TEST(Timers, ALateTickFiresOnceAndKeepsItsPhase) {
    Station().run_child("", [] {
        svc_tick_start();
        delay_ms(1750);
        EXPECT_NEAR(svc_tick_elapsed(), 1750, 2);
        delay_ms(240);
        EXPECT_EQ(svc_tick_elapsed(), 0U);
        // That makes 2010 ms since the start. The 260 runs from the late call at 1750, yet the
        // tick itself still fell due near 2000.
        delay_ms(20);
        EXPECT_NEAR(svc_tick_elapsed(), 260, 2);
    });
}

TEST(ProcedureTimer, CountsDrawsAndBeepsItsAlarms) {
    Station station;
    station.run_child("wait 500; screenshot before; wait 1000; screenshot after; wait 5000", [] {
        ProcTimerBlock& timer = svc_proc_timer();
        timer.entry.set_time(599);
        timer.entry.set_alarm(0, 601, 1);
        timer.entry.set_alarm(1, 601, 2);
        timer.entry.show();
        timer.entry.start();
        EXPECT_EQ(run_timer_for(1700), 0);
        // One second has passed, so 600 shows as 10:00, with the lowest digit first. Both alarms
        // wait for 601 and together give the 3 beeps below.
        EXPECT_THAT(timer.digits, testing::ElementsAre(0, 0, 0, 1));
        EXPECT_EQ(run_timer_for(6000), 3);

        timer.entry.set_count_down();
        timer.entry.set_alarm(0, 0, 0);
        timer.entry.set_time(2);
        EXPECT_EQ(run_timer_for(5000), 1);
        EXPECT_EQ(timer.seconds, 0);
    });
    const Screen after = station.screen("after");
    EXPECT_EQ(after.find("Timer"), (FoundText{208, 197, LIGHT_CYAN, Face::list}));
    EXPECT_EQ(after.at(200 + 6 * 8 + 3, 209 + 6), WHITE);  // the colon
    EXPECT_NE(after, station.screen("before"));
}

}  // namespace
