// The markers at the ends of a printed line.
#pragma once

#include "render/rows/device.h"

constexpr int PRINT_MARKER_SIZE = 23;
constexpr int PRINT_MARKER_ROW_BYTES = MarkerGlyphs{PRINT_MARKER_SIZE}.row_bytes();

using PrintMarkerBytes =
    std::array<uint8_t, END_MARKER_SHAPES * PRINT_MARKER_SIZE * PRINT_MARKER_ROW_BYTES>;

extern const PrintMarkerBytes END_MARKER_GLYPHS_23;
