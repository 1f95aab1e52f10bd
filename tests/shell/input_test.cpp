/*
 * Checks what svc_poll_input makes of touch, panel, remote control and keyboard. The steps of a
 * script or the bytes of a FakeLine are the input, a child program polls with TABLE for some
 * milliseconds of machine time, and the collected events are compared. A long press can give three
 * events in order: the code, held(code) and the negative code. The last test watches the opposite
 * direction, the bits sent out to select the cuffs.
 */
#include <gmock/gmock.h>

#include <random>

#include "common/gate/client.h"
#include "platform/host/peripherals.h"
#include "platform/host/windows_host.h"
#include "shell/fake_line.h"

using testing::ElementsAre;

namespace {

// The tests plug their lines in here without setting the ports, so these must be the ports a new
// setup names.
constexpr uint16_t TOUCH_PORT = 0x3e8;
constexpr uint16_t REMOTE_PORT = 0x2f8;

// A and Second overlap, and the first match wins: x 400 belongs to A, 401 to Second. The hidden
// button covers the whole screen but takes no touch.
constexpr ButtonRecord TABLE[] = {
    hidden_button("", {0, 0, 639, 479}, KEYBIT_SPACE, 50, PANEL_KEY_GAIN_DOWN),
    button("A", {300, 200, 400, 300}, 'a', 'A', PANEL_KEY_INF),
    button("Second", {300, 200, 500, 300}, 'a', 177, PANEL_KEY_INF),
    END_OF_BUTTONS,
};

// The events of so many milliseconds, with a run of repeats as one.
std::vector<int> events_within(int milliseconds, const ButtonRecord* table = TABLE) {
    std::vector<int> events;
    for (const Micros end = machine_now() + milliseconds * MILLISECOND; machine_now() < end;) {
        const int event = svc_poll_input(table);
        // Only held events, those above EVT_REPEAT, are folded together, so a press or release
        // reported twice would still fail the comparison.
        const bool repeats = !events.empty() && event == events.back() && event > EVT_REPEAT;
        if (event != EVT_NONE && !repeats) events.push_back(event);
    }
    return events;
}

TEST(Input, EachSourcePressesHoldsAndReleases) {
    const struct {
        const char* script;
        std::function<void(SetupBlock&)> setup;
        std::vector<int> events;
    } cases[] = {
        {"touch 400 300 900", [](SetupBlock&) {}, {'a', held('A'), -'A'}},
        {"touch 300 200 900",
         [](SetupBlock& setup) { setup.touch_type = 1; },
         {'a', held('A'), -'A'}},
        {"touch 401 300; touch 10 10", [](SetupBlock&) {}, {177, -177}},
        {"panel 1 900; panel 6", [](SetupBlock&) {}, {'A', held('A'), -'A', 50, -50}},
        {"panel 1 45; panel 6 45", [](SetupBlock& setup) { setup.dio_type = 0; }, {50, -50}},
        {"panel 6", [](SetupBlock& setup) { setup.auto_cuff_select = 1; }, {}},
        {"remote 1 900; remote 6",
         [](SetupBlock& setup) { setup.ir_remote_enabled = 1; },
         {'A', held('A'), -'A', 50, -50}},
        {"remote 1", [](SetupBlock&) {}, {}},
        {"key x; key A 900", [](SetupBlock&) {}, {'A', -'A'}},
    };
    // A touch on A gives 'a' while caps is off, but the panel and the remote give 'A'. A plain key
    // gives no held event even when it is down for 900 ms.
    for (const auto& [script, setup, events] : cases) {
        SCOPED_TRACE(script);
        Station station;
        station.change_setup(setup);
        station.run_child(script,
                          [&expected = events] { EXPECT_EQ(events_within(2500), expected); });
    }
}

TEST(Input, TheHookReportsHeldKeysAndKeepsThemFromTheBios) {
    Station().run_child("key a; key space 1200; wait 1000; key a", [] {
        svc_keyboard_hook();
        // Hooking twice must count as once, since a single unhook has to give the keyboard back.
        svc_keyboard_hook();
        EXPECT_THAT(events_within(2500), ElementsAre(50, held(50), -50));
        svc_keyboard_unhook();
        EXPECT_THAT(events_within(1500), ElementsAre('A', -'A'));
    });
}

TEST(Input, AHeldButtonIsNotLookedForBeyondAShorterTable) {
    Station station;
    station.run_child("touch 450 250 1500", [] {
        EXPECT_THAT(events_within(200), ElementsAre(177));
        // The held button stood at index 2, and this table has nothing but its end mark. The lift
        // falls into these 2000 ms and brings no event.
        const std::vector<ButtonRecord> shorter = {END_OF_BUTTONS};
        EXPECT_THAT(events_within(2000, shorter.data()), ElementsAre());
        svc_wait_release(shorter.data());
    });
}

TEST(Input, TouchPacketsAreCheckedAndScaled) {
    for (const bool elo : {false, true}) {
        Station station;
        station.change_setup([&](SetupBlock& setup) {
            setup.touch_type = elo ? 1 : 0;
            setup.touch_x_offset = 100;
            setup.touch_x_scale = 6400;
        });
        const auto line = std::make_shared<FakeLine>();
        plug_in(station, TOUCH_PORT, line);
        station.run_child("", [&] {
            // Raw (612, 250) after a spoiled packet, then one with a wrong sum. It never lifts.
            line->say(elo ? Bytes{'U', 'U', 'T', 1, 0x64, 2, 5, 0x0F, 0, 0, 0xCE,
                                  'U', 'T', 1,   0, 0,    0, 0, 0,    0, 0}
                          : Bytes{0xC0, 1, 0xE1, 0x64, 0x7A, 5, 5});
            EXPECT_THAT(events_within(180), ElementsAre('a'));
            // (612 - 100) * 0.64 is 327.68, and the fraction is dropped.
            EXPECT_EQ(svc_touch_point().x, 327);
            EXPECT_EQ(svc_touch_point().y, 250);
            // No lift arrives, so the release comes from the line's silence.
            EXPECT_THAT(events_within(150), ElementsAre(-'A'));
        });
    }
}

TEST(Input, AnotherRemoteKeyReleasesTheFirstAndSilenceTheSecond) {
    Station station;
    station.change_setup([](SetupBlock& setup) { setup.ir_remote_enabled = 1; });
    const auto line = std::make_shared<FakeLine>();
    plug_in(station, REMOTE_PORT, line);
    station.run_child("", [&] {
        line->say({0xFF, 0x70, 0x8E, 0xFF, 0xFF, 0x58, 0xA7, 0xFF, 0x70, 0x8F});
        EXPECT_THAT(events_within(1000), ElementsAre('A', -'A', 50, -50));
    });
}

TEST(Input, NoiseOnEveryLineNeitherCrashesNorHangsTheShell) {
    for (const int seed : {1, 2}) {
        Station station;
        station.change_setup([&](SetupBlock& setup) {
            setup.ir_remote_enabled = 1;
            setup.touch_type = seed % 2;
        });
        station.options.when_wired = [seed] {
            std::mt19937 random(seed);
            for (const uint16_t port : {MODULE_PORT, TOUCH_PORT, REMOTE_PORT}) {
                Bytes noise(4000);
                // Values 1 to 255, the same in each run because the generator is seeded; zero is
                // left out.
                std::ranges::generate(noise, [&] { return random() % 255 + 1; });
                const auto line = std::make_shared<FakeLine>();
                line->say(noise);
                serial_attach(port, line);
            }
        };
        EXPECT_EQ(station.run({"STATION"}, "wait 30000; key esc").exit_code, 0);
    }
}

TEST(Input, CapsReachesWindowsThroughTheBridgeWhereThereIsOne) {
    for (const WindowsKind kind : {WindowsKind::nt, WindowsKind::nine_x}) {
        Station station;
        station.options.when_wired = [kind] { windows_host().kind = kind; };
        station.run_child("touch 350 250", [kind] {
            svc_toggle_caps();
            // Only the NT kind passes caps on to Windows. The shell's own state changes on both,
            // so the touch gives 'A' either way.
            EXPECT_EQ(windows_host().caps_lock, kind == WindowsKind::nt);
            EXPECT_THAT(events_within(600), ElementsAre('A', -'A'));
            EXPECT_TRUE(svc_check_module());
            svc_toggle_caps();
            EXPECT_FALSE(windows_host().caps_lock);
        });
    }
}

TEST(DigitalIo, TheCuffCodeGoesOutTwiceOverAndIsRepeatedAfterALostPulse) {
    Station station;
    station.change_setup([](SetupBlock& setup) { setup.auto_cuff_select = 1; });
    station.run_child("", [] {
        std::string bits;
        peripherals().port_out = [&, panel = peripherals().port_out](uint16_t port, uint8_t value) {
            if ((value & 2) != 0) bits += (value & 1) != 0 ? '1' : '0';
            // The writes made while three bits are out are kept from the panel, which so loses a
            // pulse. The sender then puts out ten zeros and the code from its start, 110101 twice.
            if (bits.size() != 3) panel(port, value);
        };
        svc_select_cuffs(0x6B);
        EXPECT_EQ(bits,
                  "110"
                  "0000000000"
                  "110101110101");
    });
}

}  // namespace
