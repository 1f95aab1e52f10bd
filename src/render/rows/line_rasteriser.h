// Draws a line of one pixel's width a row at a time, with the markers at its ends.
#pragma once

#include "render/rows/device.h"

// The way a line runs from its upper end. Diagonal is from 22.5 to 67.5 degrees.
enum class LineClass : uint8_t {
    flat_right,
    diagonal_right,
    steep_right,
    steep_left,  // also a vertical line and a single point
    diagonal_left,
    flat_left,
};

LineClass row_line_octant(const Line& line);

// The line is in the device's pixels. It adds no object when its window leaves nothing of it.
void row_setup_line(DrawList& list, const Device& device, const Line& line);
