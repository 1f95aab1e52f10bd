// The state that PAIRCUFF's two screens share.
#pragma once

#include "acquire/kit/dual/dual.h"
#include "acquire/kit/study/pressure_output.h"

// Both screens work on this one object. The records must be filled in before has() is asked, since
// it tests a side's value_style.
struct PairCuff {
    Pair pair;
    BySide<PairCuffRecord> records;
    LineEditor editor{OSK_CELLS};

    bool has(Side side, CaptureFlags flag) const { return (records[side].value_style & flag) != 0; }
};

constexpr BySide<int> PPG_PROBES = {PROBE_RIGHT_PPG, PROBE_LEFT_PPG};

Ending paircuff_live(PairCuff& program);
Ending paircuff_review(PairCuff& program);
