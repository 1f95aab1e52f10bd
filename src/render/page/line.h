// A straight line of the page, in the one form that the rasteriser knows how to draw.
#pragma once

#include "common/records/report_file.h"

constexpr int END_MARKER_SHAPES = 9;

struct LineEnd {
    int x;
    int y;
    int marker;  // 1 to END_MARKER_SHAPES, or 0 for none
};

// Both corners are inside.
struct LineWindow {
    int x1;
    int y1;
    int x2;
    int y2;
};

struct Line {
    LineEnd start;
    LineEnd end;  // never above the start
    LineWindow clip;
    int colour;
    int width;
};

Line page_normalize_line(const LineRecord& record);
