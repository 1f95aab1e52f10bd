/*
 * Finds the start and end of a refill in a recorded trace, and keeps them in order while they are
 * corrected. The search takes the lowest sample as the start and looks onward from there for the
 * end. Stepping or placing one marker can push the other, and an end pushed past view_end becomes
 * NO_MARKER.
 */
#include "acquire/refill/markers.h"

#include "common/link/packet.h"

namespace {

constexpr int BELOW_THE_CHART = LINK_SAMPLE_MARKER + 1;
constexpr int ABOVE_EVERY_LEVEL = 300;

// The lowest chart value is turned into -1, so that it ranks below level 0.
int level_at(const TestDataRecord& test, int index) {
    const int sample = test.sample_at(index);
    return sample == BELOW_THE_CHART ? -1 : sample;
}

// Levels 5, 7, 9, 9 from START on with a baseline of 12 end at the first 9, since an equal level
// doesn't move the end. If nothing rises above START, the end is the sample after it.
int find_end(const TestDataRecord& test, int lowest) {
    int highest = lowest;
    int end = test.marker_1 + 1;
    for (int index = test.marker_1 + 1; index <= test.view_end; ++index) {
        const int level = level_at(test, index);
        if (level >= test.baseline) return index;
        if (level <= highest) continue;
        highest = level;
        end = index;
    }
    return end;
}

void set_end_or_none(TestDataRecord& test, int index) {
    test.marker_2 = index > test.view_end ? NO_MARKER : index;
}

}  // namespace

void refill_find_markers(TestDataRecord& test) {
    int lowest = ABOVE_EVERY_LEVEL;
    for (int index = 0; index < test.view_end; ++index) {
        // An equal level passes, so the last of several lowest samples becomes START: 5, 3, 3, 6
        // gives index 2. view_end itself isn't tried, which leaves room for an END.
        if (level_at(test, index) > lowest) continue;
        lowest = level_at(test, index);
        test.marker_1 = index;
    }
    set_end_or_none(test, find_end(test, lowest));
}

bool refill_step_start(TestDataRecord& test, int step) {
    if (step > 0 ? test.marker_1 >= test.view_end : test.marker_1 < 1) return false;
    test.marker_1 += step;
    if (step > 0 && test.marker_2 != NO_MARKER && test.marker_1 >= test.marker_2)
        set_end_or_none(test, test.marker_1 + 1);
    return true;
}

bool refill_step_end(TestDataRecord& test, int step) {
    const int end = test.marker_2;
    if (step > 0) {
        if (end == NO_MARKER || end > test.view_end) return false;
        set_end_or_none(test, end + 1);
    } else {
        // END stops at 1, so that START still has sample 0 before it. Without an END, a step back
        // brings it in at view_end.
        if (end == 0 || end == 1) return false;
        refill_place_end(test, end < 0 ? static_cast<int>(test.view_end) : end - 1);
    }
    return true;
}

void refill_place_end(TestDataRecord& test, int index) {
    test.marker_2 = index;
    if (test.marker_1 >= index) test.marker_1 = std::max(index - 1, NO_MARKER);
}
