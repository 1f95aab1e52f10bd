// Recording: a live test's arrays hold the newest samples, and `view_end` is the newest of all.
#pragma once

#include "acquire/kit/study/trace.h"

// At the start of a live phase. What the test holds stays.
void ring_open(Trace& trace);

void ring_restart(Trace& trace);

// Records a sample and scrolls it onto the chart. A status packet restarts the recording.
void ring_feed(Trace& trace, Reading reading);

// When a single test's stream has stopped: notes the time, and shows the strip as it stands.
void ring_stop(Trace& trace);

// Puts what this live phase recorded into time order, and ends the review window at the cursor.
void ring_close(Trace& trace);

// For the programs that store a sample first and then advance: their cursor ends one behind the
// next free slot, which is -1 when nothing was recorded.
void ring_close_behind_next_slot(Trace& trace);
