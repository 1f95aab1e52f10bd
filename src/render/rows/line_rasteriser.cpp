/*
 * Turns a line into a draw object that paints one run of pixels in each row, using only integer
 * sums. Setup splits the line's columns evenly over its rows, walks the start into the window, and
 * adds the object unless nothing is left. The handler then draws the row's part of the end markers
 * and the row's run, and steps the slices on. All pixels go through one function, which settles
 * what happens where lines cross.
 */
#include "render/rows/line_rasteriser.h"

#include <cstdlib>

namespace {

// The tangents of 22.5 and 67.5 degrees.
constexpr int FLAT_PER_MILLE = 414;
constexpr int STEEP_PER_MILLE = 2414;

// Every row takes `whole_step` pixels, and one more whenever the remainders have added up to one.
struct Slices {
    int direction;  // 1 to the right, -1 to the left
    int rows;
    int whole_step;
    int remainder;
    int error;
    int x;
    int x_limit;
    int first_row;
    int last_row;
    int first_row_run = 0;  // what the window leaves of the first row's pixels

    bool carries() const { return error >= rows; }
    int run() const { return whole_step + (carries() ? 1 : 0); }
    // Must come after run(), which reads the same error. With 10 columns in 4 rows, whole_step,
    // remainder and the first error are 2; the error goes 2, 4, 2, 4, so the runs are 2, 3, 2, 3
    // and add up to 10.
    void carry_on() { error += remainder - (carries() ? rows : 0); }

    // How far a column lies ahead of x.
    int distance_to(int column) const { return (column - x) * direction; }
};

struct Marker {
    std::span<const uint8_t> rows_left;
    int column;
    int first_row;
};

struct LineObject {
    // Held by reference, so the device must outlive the draw list.
    const Device& device;
    uint8_t colour;
    Slices slices;
    std::array<Marker, 2> markers;
};

Slices slices_of(const Line& line) {
    // The start must be the upper end, as `rows` is a divisor and has to be at least 1. Both ends
    // count, so a single point has one row and one column.
    const int rows = line.end.y - line.start.y + 1;
    const int columns = std::abs(line.end.x - line.start.x) + 1;
    return {.direction = line.start.x < line.end.x ? 1 : -1,
            .rows = rows,
            .whole_step = columns / rows,
            .remainder = columns % rows,
            .error = columns % rows,
            .x = line.start.x,
            .x_limit = std::clamp(line.end.x, line.clip.x1, line.clip.x2),
            .first_row = line.start.y,
            .last_row = std::min(line.end.y, line.clip.y2)};
}

// Passes over a row; false when it was the last.
bool row_line_advance(Slices& slices) {
    slices.x += slices.direction * slices.run();
    slices.carry_on();
    return ++slices.first_row <= slices.last_row;
}

// Moves the start into the window; false when the line doesn't get there.
bool enter_window(Slices& slices, const Line& line) {
    const LineWindow& clip = line.clip;
    const bool rightward = slices.direction > 0;
    const int entry_edge = rightward ? clip.x1 : clip.x2;
    const int exit_edge = rightward ? clip.x2 : clip.x1;
    if (line.start.y > clip.y2 || line.end.y < clip.y1) return false;
    if (slices.distance_to(line.end.x) < slices.distance_to(entry_edge)) return false;

    // Rows are passed over one by one, so that x and the error arrive at the window in step.
    while (slices.first_row < clip.y1) {
        if (!row_line_advance(slices)) return false;
    }
    if (slices.distance_to(entry_edge) > 0) {
        // A run covers the distances 0 to run - 1, so it reaches the edge only when it is longer
        // than the distance: a run of 3 stops short of an edge 3 columns ahead.
        while (slices.run() <= slices.distance_to(entry_edge)) {
            if (!row_line_advance(slices)) return false;
        }
        // Coming from the left, the first row counts one pixel fewer.
        slices.first_row_run = slices.run() - slices.distance_to(entry_edge) - (rightward ? 1 : 0);
        slices.x = entry_edge;
    }
    // The line may have started beyond the far edge, or have passed it in the rows above the
    // window.
    return slices.distance_to(exit_edge) >= 0;
}

Marker marker_at(const LineEnd& end, const MarkerGlyphs& glyphs) {
    // Marker numbers start at 1, and an empty `rows_left` stands for no marker. With glyphs 12
    // pixels wide, a row takes 2 bytes and a glyph 24, so marker 3 starts at byte 48.
    if (end.marker == 0) return {};
    const int glyph_bytes = glyphs.size * glyphs.row_bytes();
    return {glyphs.bytes.subspan((end.marker - 1) * glyph_bytes, glyph_bytes),
            end.x - glyphs.size / 2, end.y - glyphs.size / 2};
}

// Where lines of different colours meet, the pixel is black.
void row_put_line_pixel(const LineObject& line, int column, Row& row) {
    if (!row.holds(column)) return;
    uint8_t& pixel = row.pixels[column];
    // The mark tells a line's pixel from whatever lies beneath, which is simply replaced. Each
    // column is noted once, when it gets its mark, so that the composer can clear it after the
    // row. Overlapping lines of one colour keep that colour.
    if ((pixel & LINE_MARK) == 0) {
        pixel = line.colour | LINE_MARK;
        row.line_columns.push_back(column);
    } else if (pixel != (line.colour | LINE_MARK)) {
        pixel = line.device.black() | LINE_MARK;
    }
}

void row_draw_end_marker(const LineObject& line, Marker& marker, Row& row) {
    if (marker.rows_left.empty() || row.number < marker.first_row) return;
    const MarkerGlyphs& glyphs = line.device.markers;
    for (int x = 0; x < glyphs.size; ++x) {
        if (bit_at(marker.rows_left, x)) row_put_line_pixel(line, marker.column + x, row);
    }
    marker.rows_left = marker.rows_left.subspan(glyphs.row_bytes());
}

void row_line_draw_row(LineObject& line, Row& row) {
    Slices& slices = line.slices;
    const int run = slices.first_row_run > 0 ? slices.first_row_run : slices.run();
    // A steep line has a pixel also in the rows in which it doesn't move.
    const int pixels = std::min(std::max(run, 1), slices.distance_to(slices.x_limit) + 1);
    for (int pixel = 0; pixel < pixels; ++pixel) {
        row_put_line_pixel(line, slices.x + pixel * slices.direction, row);
    }
    // Moves by the run and not by the pixels drawn: a steep line's run of 0 draws one pixel and
    // stays in its column.
    slices.x += run * slices.direction;
    slices.first_row_run = 0;
    slices.carry_on();
}

ObjectState row_line_handler(LineObject& line, Row& row) {
    for (Marker& marker : line.markers) row_draw_end_marker(line, marker, row);
    if (row.number >= line.slices.first_row && row.number <= line.slices.last_row) {
        row_line_draw_row(line, row);
    }
    const auto unfinished = [](const Marker& marker) { return !marker.rows_left.empty(); };
    return active_while(row.number < line.slices.last_row ||
                        std::ranges::any_of(line.markers, unfinished));
}

}  // namespace

LineClass row_line_octant(const Line& line) {
    const bool rightward = line.start.x < line.end.x;
    const int dx = std::abs(line.end.x - line.start.x);
    const int dy = line.end.y - line.start.y;
    // A point has dx and dy of 0, and the first test keeps it from counting as flat. With dx 100,
    // a dy up to 41 is flat, 42 to 240 is diagonal, and from 241 on it is steep.
    if (dx > dy && dx * FLAT_PER_MILLE / 1000 >= dy) {
        return rightward ? LineClass::flat_right : LineClass::flat_left;
    }
    if (dx * STEEP_PER_MILLE / 1000 > dy) {
        return rightward ? LineClass::diagonal_right : LineClass::diagonal_left;
    }
    return rightward ? LineClass::steep_right : LineClass::steep_left;
}

void row_setup_line(DrawList& list, const Device& device, const Line& line) {
    Slices slices = slices_of(line);
    if (!enter_window(slices, line)) return;
    // The object starts half a marker above the line, to give the start marker's upper half its
    // rows.
    list.add(
        slices.first_row - device.markers.size / 2,
        LineObject{device,
                   device.colours[line.colour],
                   slices,
                   {marker_at(line.start, device.markers), marker_at(line.end, device.markers)}},
        row_line_handler);
}
