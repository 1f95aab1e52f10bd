// A channel's box as both devices draw it: from its highest level down, each row with the grid, the
// trace and the markers. The device decides which level a row shows.
#pragma once

#include <optional>

#include "render/rows/device.h"

enum GridRowKind : uint8_t { GRID_DASHES = 1, GRID_1MM, GRID_5MM, GRID_EMPTY };

struct BoxStyle {
    std::span<const uint8_t> grid_row_kinds;  // taken from the last to the first
    int grid_period;                          // the first so many kinds then repeat
    std::span<const int> grid_dots_1mm;
    std::span<const int> grid_dots_5mm;
    uint8_t grid_colour;
    uint8_t ink;
    int pen_width;
    int level_shift;  // from a sample to its level
};

// The levels at which the trace inks one pixel: those that lead from its neighbour's to its own.
struct Stroke {
    int pixel;
    uint8_t lowest;
    uint8_t highest;
    bool flat;
};

struct WaveformBox {
    const BoxStyle& style;
    int column;
    int width;
    std::vector<Stroke> strokes_below;  // the one that reaches highest comes last
    std::vector<Stroke> strokes_begun;
    std::vector<int> marker_columns;
    std::optional<int> reference_level;
    bool has_grid;
    int grid_phase;
};

// Where the device puts a channel, in its own pixels.
struct BoxPlace {
    int column;
    int width;
    Scale sample_scale;
};

std::span<const uint8_t> channel_samples(const ChannelSlot& slot, const ReportHeader& header);

// `levels` has one entry for each pixel of the trace.
WaveformBox waveform_box(const ChannelSlot& slot, const BoxStyle& style, const BoxPlace& place,
                         std::span<const uint8_t> levels);

// With `extra_flat`, the flat parts of the level above are drawn once more.
void waveform_draw_level(WaveformBox& box, int level, bool extra_flat, Row& row);
