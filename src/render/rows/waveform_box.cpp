#include "render/rows/waveform_box.h"

namespace {

enum TraceFlag : uint8_t { TRACE_REFERENCE_LINE = 0x04, TRACE_NO_GRID = 0x08 };

constexpr int DASH_LENGTH = 2;

std::vector<Stroke> strokes_of(std::span<const uint8_t> levels) {
    std::vector<Stroke> strokes;
    uint8_t previous = levels.empty() ? 0 : levels.front();
    for (const uint8_t level : levels) {
        const bool flat = level == previous;
        const uint8_t lowest = flat ? level : std::min(level, previous) + 1;
        const uint8_t extent = std::max(level, previous) - lowest;
        strokes.push_back({lowest, extent, flat});
        previous = level;
    }
    return strokes;
}

void row_draw_pattern_line(const WaveformBox& box, Row& row) {
    const BoxStyle& style = box.style;
    const uint8_t kind = style.grid_row_kinds[box.grid_phase];
    if (kind == GRID_DASHES) {
        for (int x = 0; x < box.width; x += 2 * DASH_LENGTH) {
            row.fill(box.column + x, std::min(DASH_LENGTH, box.width - x), style.grid_colour);
        }
    } else if (kind != GRID_EMPTY) {
        for (const int x : kind == GRID_1MM ? style.grid_dots_1mm : style.grid_dots_5mm) {
            if (x >= box.width) break;
            row.put(box.column + x, style.grid_colour);
        }
    }
}

template <class Inks>
void draw_strokes(const WaveformBox& box, Row& row, Inks inks) {
    const auto first = box.strokes.begin();
    const auto end = box.strokes.end();
    for (auto at = first; (at = std::find_if(at, end, inks)) != end; ++at) {
        row.fill(box.column + (at - first), box.style.pen_width, box.style.ink);
    }
}

void row_draw_trace(const WaveformBox& box, int level, bool extra_flat, Row& row) {
    if (level == box.reference_level) return row.fill(box.column, box.width, box.style.ink);
    if (box.has_grid) row_draw_pattern_line(box, row);
    // A level below the stroke wraps round to more than any extent.
    draw_strokes(box, row, [level](const Stroke& stroke) {
        return static_cast<unsigned>(level - stroke.lowest) <= stroke.extent;
    });
    if (!extra_flat) return;
    draw_strokes(box, row, [level](const Stroke& stroke) {
        return stroke.lowest == level + 1 && stroke.flat;
    });
}

}  // namespace

std::span<const uint8_t> channel_samples(const ChannelSlot& slot, const ReportHeader& header) {
    return std::span(header.sample_bytes).subspan(slot.first_sample, slot.sample_count);
}

WaveformBox waveform_box(const ChannelSlot& slot, const BoxStyle& style, const BoxPlace& place,
                         std::span<const uint8_t> levels) {
    WaveformBox box = {.style = style,
                       .column = place.column,
                       .width = place.width,
                       .strokes = strokes_of(levels),
                       .has_grid = (slot.trace_flags & TRACE_NO_GRID) == 0,
                       .grid_phase = static_cast<int>(style.grid_row_kinds.size()) - 1};
    if ((slot.trace_flags & TRACE_REFERENCE_LINE) != 0) {
        box.reference_level = slot.baseline >> style.level_shift;
    }
    for (const int marker : {slot.marker_1, slot.marker_2}) {
        const int column = place.column + place.sample_scale.of(marker);
        if (marker >= 0 && column > 0) box.marker_columns.push_back(column);
    }
    return box;
}

void waveform_draw_level(WaveformBox& box, int level, bool extra_flat, Row& row) {
    row_draw_trace(box, level, extra_flat, row);
    for (const int column : box.marker_columns) {
        row.fill(column, box.style.pen_width, box.style.ink);
    }
    if (--box.grid_phase < 0) box.grid_phase = box.style.grid_period - 1;
}
