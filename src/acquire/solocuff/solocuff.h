// The state that SOLOCUFF's two screens share.
#pragma once

#include "acquire/kit/single/single.h"
#include "acquire/kit/study/pressure_output.h"

struct SoloCuff {
    Single single{.trace = {.gain_label = SINGLE_GAIN_LABEL}, .volume = {UNSET}};
    SoloCuffRecord record;
    LineEditor editor{OSK_CELLS};
};

// Takes a new test.
Ending solocuff_live(SoloCuff& program);

Ending solocuff_review(SoloCuff& program);
