/*
 * Draws a chart's frame with time ticks above and below it and level ticks at both sides. The
 * narrow and the wide frame share draw_grid() and differ in their tick table;
 * grid_draw_level_ticks() can also be called alone. Tick positions are pixels from the frame's top
 * left corner.
 */
#include "common/chart/graticule.h"

#include <array>
#include <span>
#include <string>

#include "common/chart/strip.h"
#include "common/gate/graphics_table.h"

namespace {

constexpr int LONG_TICK = 5;
constexpr int SHORT_TICK = 2;

// A time tick for every 5 mm of chart.
constexpr std::array TIME_TICKS = {2,   22,  41,  61,  81,  100, 120, 140,
                                   159, 179, 199, 218, 238, 258, 277, 297};
// Not the narrow table made longer: rounding puts ticks at 219 and 278 here, and at 218 and 277
// there.
constexpr std::array WIDE_TIME_TICKS = {2,   22,  41,  61,  81,  100, 120, 140, 159, 179, 199,
                                        219, 238, 258, 278, 297, 317, 337, 356, 376, 396, 416,
                                        435, 455, 475, 494, 514, 534, 553, 573, 593};
// So a long tick stands at every 25 mm.
constexpr size_t TIME_TICKS_PER_LONG = 5;

constexpr std::array LEVEL_TICKS = {2, 21, 40, 60, 79, 99, 118, 138, 157};
constexpr size_t LEVEL_TICKS_PER_LONG = 2;
constexpr int TOP_LABEL = 40;
constexpr int LEVEL_PER_TICK = 5;
constexpr int LABEL_DISTANCE = 15;
constexpr int LAST_LABEL_X = 635;

void draw_grid(int x, int y, int chart_width, std::span<const int> time_ticks) {
    const int width = grid_frame_width(chart_width);
    const int bottom = y + GRID_HEIGHT;
    gfx_rectangle(x, y, x + width, bottom);
    // Ticks past the frame are left out: a chart 256 wide has a frame of 259, which ends the
    // narrow table after 258.
    for (size_t i = 0; i < time_ticks.size() && time_ticks[i] <= width; ++i) {
        const int length = i % TIME_TICKS_PER_LONG == 0 ? LONG_TICK : SHORT_TICK;
        const int at = x + time_ticks[i];
        gfx_line(at, y, at, y - length);
        gfx_line(at, bottom, at, bottom + length);
    }
    grid_draw_level_ticks(x, y, width);
}

}  // namespace

void grid_draw_frame(int x, int y, int chart_width) {
    draw_grid(x, y, chart_width, TIME_TICKS);
}

void grid_draw_wide_frame(int x, int y) {
    draw_grid(x, y, WIDE_PANE.width(), WIDE_TIME_TICKS);
}

void grid_draw_level_ticks(int x, int y, int frame_width) {
    const int right = x + frame_width;
    const int label_x = right + LABEL_DISTANCE;
    gfx_settextstyle(1);
    gfx_settextjustify(Horizontal::center, Vertical::center);
    // Labels fall on the long ticks, from 40 at i = 0 to 40 - 5 * 8 = 0 at the last. The sum is
    // unsigned, so a longer table would wrap round below 0.
    for (size_t i = 0; i < LEVEL_TICKS.size(); ++i) {
        const bool is_long = i % LEVEL_TICKS_PER_LONG == 0;
        const int length = is_long ? LONG_TICK : SHORT_TICK;
        const int at = y + LEVEL_TICKS[i];
        gfx_line(x, at, x - length, at);
        gfx_line(right, at, right + length, at);
        // A frame whose right edge is at 620 still gets its labels, one at 621 only the ticks.
        if (is_long && label_x <= LAST_LABEL_X)
            gfx_outtextxy(label_x, at + 1, std::to_string(TOP_LABEL - LEVEL_PER_TICK * i));
    }
}
