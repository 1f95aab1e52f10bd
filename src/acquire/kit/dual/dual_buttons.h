// The buttons of a two-site live screen. A touch on a chart keeps its side, and brings up buttons
// in the chart's place.
#pragma once

#include <span>
#include <vector>

#include "acquire/kit/study/volume.h"
#include "common/link/sides.h"

// A pane's records, in the order of the table and of their codes.
enum PaneButton : uint8_t { PANE_CHART, PANE_DELETE, PANE_DO_OVER, PANE_KEEP, PANE_PROBE };

struct PairButtons {
    std::vector<ButtonRecord> table;
    int records_per_pane = 0;
    VolumeCodes volume_codes;
};

struct PairButtonOptions {
    bool cuffs = false;
    bool probes = false;
};

PairButtons dual_live_buttons(PairButtonOptions options);

std::span<ButtonRecord> dual_pane_records(PairButtons& buttons, Side side);

// Which of a pane's buttons an event is the press of.
std::optional<PaneButton> dual_pane_button_pressed(PairButtons& buttons, Side side, int event);

// Draws the pane's buttons, or makes the chart answer again; the caller then paints over them.
void dual_set_pane_buttons(PairButtons& buttons, Side side, bool shown);

// A side's chart, for a touch.
Rect dual_pane_box(Side side);
