// Pressure protocols and tests from before the gain had eleven steps.
#pragma once

#include "common/records/study_tests.h"
#include "common/records/test_data.h"

// The earlier gains 0, 2, 4 and 6 become 3, 5, 7 and 9. Odd, negative or larger numbers give
// TEST_MAX_GAIN.
constexpr int gain_from_earlier_scale(int gain) {
    constexpr int LAST_EARLIER_GAIN = 6;
    const bool known = gain >= 0 && gain <= LAST_EARLIER_GAIN && gain % 2 == 0;
    return known ? gain + 3 : TEST_MAX_GAIN;
}

constexpr int probe_from_earlier_scale(int probe_code) {
    if (probe_code == PROBE_EARLIER_DOPPLER_8) return PROBE_DOPPLER_8;
    return probe_code == PROBE_DOPPLER_4 ? PROBE_DOPPLER_5 : probe_code;
}

// Must run once per settings: a gain of 2 becomes 5, and a second pass would take the odd 5 for
// unknown.
inline void settings_remap(TraceSettings& settings) {
    if (settings.gain_kind == GAIN_KIND_EARLIER_HZ) settings.gain_kind = GAIN_KIND_HZ;
    settings.gain = gain_from_earlier_scale(settings.gain);
}

// The flag is cleared along with the conversion, so a second call changes nothing.
inline void test_legacy_fixup(TestDataRecord& test) {
    if ((test.flags & TEST_SCALE_ALT) == 0) return;
    test.probe_code = probe_from_earlier_scale(test.probe_code);
    test.gain_index = gain_from_earlier_scale(test.gain_index);
    test.flags &= ~TEST_SCALE_ALT;
}
