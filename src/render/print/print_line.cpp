// A printed line gets its width from one-dot lines beside its centre line.

#include "render/print/print_device.h"
#include "render/rows/line_rasteriser.h"

namespace {

struct Offset {
    int dx;
    int dy;
};

constexpr int WIDE_LINE = 4;

using Offsets = std::array<Offset, LINE_MAX_WIDTH>;
constexpr Offsets BESIDE_FLAT = {{{0, 1}, {0, -1}, {0, 2}, {0, -2}}};
constexpr Offsets BESIDE_STEEP = {{{1, 0}, {-1, 0}, {2, 0}, {-2, 0}}};
constexpr Offsets BESIDE_DIAGONAL_RIGHT = {{{-1, 0}, {0, -1}, {-1, 1}, {1, -1}, {-2, 1}}};
constexpr Offsets BESIDE_DIAGONAL_LEFT = {{{-1, 0}, {0, 1}, {-1, -1}, {1, 1}, {-2, -1}}};

// Diagonal lines lie closer together, so a wide one takes one more.
std::span<const Offset> side_lines(const Line& line) {
    const int count = line.width - 1;
    const int diagonal_count = line.width >= WIDE_LINE ? count + 1 : count;
    switch (row_line_octant(line)) {
    case LineClass::diagonal_right: return std::span(BESIDE_DIAGONAL_RIGHT).first(diagonal_count);
    case LineClass::diagonal_left: return std::span(BESIDE_DIAGONAL_LEFT).first(diagonal_count);
    case LineClass::flat_right:
    case LineClass::flat_left: return std::span(BESIDE_FLAT).first(count);
    default: return std::span(BESIDE_STEEP).first(count);
    }
}

}  // namespace

void prow_add_line(DrawList& list, const Line& line) {
    // The window grows, so that a line along its edge keeps its width.
    const int margin = line.width / 2;
    const auto [x1, y1, x2, y2] = line.clip;
    const LineWindow clip = {x1 - margin, y1 - margin, x2 + margin, y2 + margin};
    row_setup_line(list, PRINT_DEVICE, {line.start, line.end, clip, line.colour});
    for (const auto [dx, dy] : side_lines(line)) {
        const LineEnd start = {line.start.x + dx, line.start.y + dy};
        const LineEnd end = {line.end.x + dx, line.end.y + dy};
        row_setup_line(list, PRINT_DEVICE, {start, end, clip, line.colour});
    }
}
