// The two marks on each of PAIRCUFF's traces, and the time between them.
#pragma once

#include "acquire/paircuff/paircuff.h"

// Shows a side's strip with its marks and their time, which may be the side's result as well.
void paircuff_draw_marks(PairCuff& program, Side side);

// Plots and shows the windows of the tests that aren't deleted.
void paircuff_redraw_traces(PairCuff& program);

// Moves a mark within the window; from outside it comes in at the edge. Returns the steps it went.
int paircuff_move_mark(const TestDataRecord& test, I16& mark, int steps);

// The sample under the finger.
int paircuff_mark_at_touch(const Trace& trace);
