// Two hours of somebody who presses anything. The sanitizers and the run's time limit are the
// judges.

#include <random>

#include "common/text/text.h"
#include "platform/host/machine.h"
#include "scenarios/sample_station.h"
#include "support/shared_with_box.h"

namespace {

constexpr int SHIFT_MS = 2 * 60 * 60 * 1000;
constexpr int PRESS_MS = 500;
constexpr int MOST_FILES_AT_ONCE = 16;

// Repeats are weights: with three of the 21 entries, space comes up one time in seven. CHARACTERS
// works the same way, with 1 at three in 28.
constexpr std::array KEYS = {"esc",  "enter", "enter", "space", "space",     "space",  "ins",
                             "del",  "up",    "down",  "left",  "right",     "pgup",   "pgdn",
                             "home", "end",   "plus",  "f1",    "backspace", "ctrl+a", "ctrl+b"};
constexpr std::string_view CHARACTERS = "1112234abcdefilnpprstuvvyy*?";

class RandomOperator {
public:
    explicit RandomOperator(unsigned seed) : random_(seed) {}

    // Acts are added until their counted time reaches length_ms, so the last one may overshoot.
    // The exchange leaves script_ empty for the next call, while random_ runs on, so a later
    // script isn't a repeat of the first.
    std::string script(int length_ms) {
        for (elapsed_ms_ = 0; elapsed_ms_ < length_ms;) act();
        return std::exchange(script_, {});
    }

private:
    // From 0 to limit - 1; limit must not be 0. The plain remainder keeps a seed's script the same
    // with any standard library, which std::uniform_int_distribution wouldn't.
    int below(size_t limit) { return random_() % limit; }

    void add(const std::string& line, int ms = PRESS_MS) {
        script_ += line + '\n';
        elapsed_ms_ += ms;
    }

    // Chance alone would seldom get as far as a study, or out of the setup screens.
    void head_for_a_study() {
        for (int i = 0; i < 4; ++i) add("key esc");
        for (const char* key : {"enter", below(3) == 0 ? "3" : "1"})
            add(text_printf("key %s", key));
        add(text_printf("key %d", 1 + below(4)));
        for (const char* key : {"a", "enter", "b", "enter", "enter", "enter"})
            add(text_printf("key %s", key));
    }

    void act() {
        // Each draw has its own statement, as the order in which a call's arguments are evaluated
        // is unspecified: two draws in one call could swap. The limits below are cumulative: a
        // chance of 40 passes 35 and is under 55, so a character is typed, 20 times in 100.
        const int chance = below(100);
        const int pause_ms = below(4000);
        const int x = below(SCREEN_WIDTH);
        if (chance < 1) return head_for_a_study();
        if (chance < 5) return add(text_printf("wait %d", pause_ms), pause_ms);
        if (chance < 35) return add(text_printf("key %s", KEYS[below(KEYS.size())]));
        if (chance < 55) return add(text_printf("key %c", CHARACTERS[below(CHARACTERS.size())]));
        if (chance < 88) return add(text_printf("touch %d %d", x, below(SCREEN_HEIGHT)));
        if (chance < 96) return add(text_printf("panel %d", 1 + below(14)));
        add(text_printf("remote %d", 1 + below(18)));
    }

    std::mt19937 random_;
    std::string script_;
    int elapsed_ms_ = 0;
};

// dup takes the lowest free number, so the result rises as files are left open below it.
int lowest_free_descriptor() {
    const int descriptor = dup(STDERR_FILENO);
    close(descriptor);
    return descriptor;
}

class RandomShift : public testing::TestWithParam<unsigned> {};

TEST_P(RandomShift, EndsWithoutCrashHangOrLeak) {
    SampleStation station;
    station.change_setup([](SetupBlock& setup) { setup.start_menu = {}; });
    const int descriptors_before = lowest_free_descriptor();
    const SharedWithBox<int> descriptors;
    const SharedWithBox<Micros> running_for;
    // Only watches: false lets each operation go ahead. The highest descriptor is kept over all
    // the runs, the time only from a run's latest operation.
    station.file_fault = [&](FileOperation, std::string_view) {
        *descriptors = std::max(*descriptors, lowest_free_descriptor());
        *running_for = machine_now();
        return false;
    };

    // Who leaves the system through Setup starts it again.
    RandomOperator anybody(GetParam());
    // Exit code 0 is an operator who left: the time at the run's last file operation comes off
    // what is left, so 1,800,000 ms of 7,200,000 leaves 5,400,000 for the next script. A run that
    // times out is the expected end.
    for (int left_ms = SHIFT_MS;; left_ms -= *running_for / MILLISECOND) {
        const Outcome outcome = station.play(anybody.script(left_ms));
        if (outcome.exit_code == BOX_EXIT_TIMED_OUT) break;
        ASSERT_EQ(outcome.exit_code, 0) << outcome.output << outcome.errors;
    }
    EXPECT_LE(*descriptors - descriptors_before, MOST_FILES_AT_ONCE);
    EXPECT_THAT(station.list("C:\\TEMP"), testing::Contains("TEXT.TMP"))
        << "never got as far as a report";
}

INSTANTIATE_TEST_SUITE_P(, RandomShift, testing::Values(1, 2, 3));

}  // namespace
