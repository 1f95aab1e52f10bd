// The frame around a chart, with ticks for time and level. It takes the current colour.
#pragma once

// A chart's first pixel is this far inside its frame.
constexpr int GRID_INSET = 2;
constexpr int GRID_HEIGHT = 159;

void grid_draw_frame(int x, int y, int chart_width);
void grid_draw_wide_frame(int x, int y);

// Labelled 40 down to 0, where the labels fit on the screen.
void grid_draw_level_ticks(int x, int y, int frame_width);

constexpr int grid_frame_width(int chart_width) {
    return chart_width + 2 * GRID_INSET - 1;
}
