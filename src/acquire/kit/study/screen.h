// What every study screen is made of.
#pragma once

#include <string_view>

#include "acquire/kit/study/trace.h"
#include "common/chart/graticule.h"
#include "common/ui/drawing.h"

constexpr int GRID_TOP = STRIP_TOP - GRID_INSET;
constexpr Color GRID_COLOR = LIGHT_GREEN;

// The left side's labels stand this far to the right of the right side's.
constexpr BySide<int> SIDE_OFFSETS = {0, LEFT_PANE.x() - RIGHT_PANE.x()};

// A blue screen with a title.
void screen_begin(std::string_view title);

void screen_draw_grid(const Trace& trace);
void screen_label(int x, int y, std::string_view text);

// "Gain:" and "mmHg" beside a side's gain label and cuff readout.
void screen_label_gain(Side side = SIDE_RIGHT);
void screen_label_cuff(Side side = SIDE_RIGHT);

// The probe or target in use, and the caption of the gain label right under the chart.
void screen_label_source(std::string_view source, bool gain_in_hertz);

// Shows or hides the procedure timer by a record's `options`.
void screen_offer_timer(uint8_t options);

// One event. It keeps the procedure timer going.
int screen_poll(const ButtonRecord* buttons);
