/*
 * Draws a channel's box one level at a time, from the top down. waveform_box turns the levels into
 * one stroke for each pixel, sorted by highest level, and each call of waveform_draw_level takes
 * up the strokes that reach the level, drops those that have ended, and draws grid, trace and
 * markers in that order, so that later ink covers the grid. Levels have to be passed in descending
 * order, since a dropped stroke doesn't come back.
 */
#include "render/rows/waveform_box.h"

namespace {

enum TraceFlag : uint8_t { TRACE_REFERENCE_LINE = 0x04, TRACE_NO_GRID = 0x08 };

constexpr int DASH_LENGTH = 2;

std::vector<Stroke> strokes_of(std::span<const uint8_t> levels) {
    std::vector<Stroke> strokes;
    for (int pixel = 0; pixel < std::ssize(levels); ++pixel) {
        // The first pixel has no left neighbour and is compared with itself, so it is flat.
        const auto [low, high] = std::minmax(levels[std::max(pixel - 1, 0)], levels[pixel]);
        const bool flat = low == high;
        // A sloping stroke leaves out its lower end: from level 10 to 13, or from 13 to 10, it
        // covers 11 to 13. A flat one covers just its own level.
        strokes.push_back({pixel, static_cast<uint8_t>(flat ? low : low + 1), high, flat});
    }
    std::ranges::sort(strokes, {}, &Stroke::highest);
    return strokes;
}

void row_draw_pattern_line(const WaveformBox& box, Row& row) {
    const BoxStyle& style = box.style;
    const uint8_t kind = style.grid_row_kinds[box.grid_phase];
    if (kind == GRID_DASHES) {
        for (int x = 0; x < box.width; ++x) {
            if (x / DASH_LENGTH % 2 == 0) row.put(box.column + x, style.grid_colour);
        }
    } else if (kind != GRID_EMPTY) {
        for (const int x : kind == GRID_1MM ? style.grid_dots_1mm : style.grid_dots_5mm) {
            // The dots ascend, so the first one beyond the box ends the row.
            if (x >= box.width) break;
            row.put(box.column + x, style.grid_colour);
        }
    }
}

void descend_to(WaveformBox& box, int level, bool extra_flat) {
    // The strokes are sorted by highest level, so only the end of the list has to be looked at.
    while (!box.strokes_below.empty() && box.strokes_below.back().highest >= level) {
        box.strokes_begun.push_back(box.strokes_below.back());
        box.strokes_below.pop_back();
    }
    std::erase_if(box.strokes_begun, [&](const Stroke& stroke) {
        // With extra_flat, a flat stroke at level 20 is still kept at level 19, and goes at 18.
        return stroke.lowest > (extra_flat && stroke.flat ? level + 1 : level);
    });
}

void row_draw_trace(const WaveformBox& box, int level, Row& row) {
    // The reference line takes the whole row in place of grid and trace. The strokes have already
    // been brought down to this level, so the trace goes on correctly below it.
    if (level == box.reference_level) return row.fill(box.column, box.width, box.style.ink);
    if (box.has_grid) row_draw_pattern_line(box, row);
    for (const Stroke& stroke : box.strokes_begun) {
        row.fill(box.column + stroke.pixel, box.style.pen_width, box.style.ink);
    }
}

}  // namespace

std::span<const uint8_t> channel_samples(const ChannelSlot& slot, const ReportHeader& header) {
    return std::span(header.sample_bytes).subspan(slot.first_sample, slot.sample_count);
}

WaveformBox waveform_box(const ChannelSlot& slot, const BoxStyle& style, const BoxPlace& place,
                         std::span<const uint8_t> levels) {
    // The box keeps a reference to the style, which therefore has to outlive it.
    WaveformBox box = {.style = style,
                       .column = place.column,
                       .width = place.width,
                       .strokes_below = strokes_of(levels),
                       .has_grid = (slot.trace_flags & TRACE_NO_GRID) == 0,
                       .grid_phase = static_cast<int>(style.grid_row_kinds.size()) - 1};
    if ((slot.trace_flags & TRACE_REFERENCE_LINE) != 0) {
        box.reference_level = slot.baseline >> style.level_shift;
    }
    for (const int marker : {slot.marker_1, slot.marker_2}) {
        const int column = place.column + place.sample_scale.of(marker);
        // A negative marker is unset. One that falls on column 0 or left of it isn't drawn.
        if (marker >= 0 && column > 0) box.marker_columns.push_back(column);
    }
    return box;
}

void waveform_draw_level(WaveformBox& box, int level, bool extra_flat, Row& row) {
    descend_to(box, level, extra_flat);
    row_draw_trace(box, level, row);
    for (const int column : box.marker_columns) {
        row.fill(column, box.style.pen_width, box.style.ink);
    }
    // The phase runs down through all the kinds once, then repeats the first grid_period of them:
    // with 31 kinds and a period of 16 it goes from 30 to 0, then from 15 to 0 again and again.
    if (--box.grid_phase < 0) box.grid_phase = box.style.grid_period - 1;
}
