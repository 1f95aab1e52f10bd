// START and END of a refill: `marker_1` and `marker_2`. Without an END the veins weren't full yet
// when the recording stopped.
#pragma once

#include "common/records/test_data.h"

// START at the lowest point, and END where the trace is back at its baseline or else at its
// highest.
void refill_find_markers(TestDataRecord& test);

// One sample either way, pushing the other marker ahead. Both return whether there was room.
bool refill_step_start(TestDataRecord& test, int step);
bool refill_step_end(TestDataRecord& test, int step);

void refill_place_end(TestDataRecord& test, int index);
