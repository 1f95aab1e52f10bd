/*
 * Builds the bitmaps of the line-end markers by tracing outlines with a round pen. Each shape is a
 * list of points, and neighbouring points form a stroke. A dot is inked when it lies close enough
 * to any stroke of its shape, and the glyphs are stored one after another in the order of SHAPES.
 */
#include "render/print/end_markers.h"

namespace {

// From the marker's centre.
struct Point {
    int x;
    int y;
};

// 23 / 2 gives 11, so coordinates run from -11 to 11; outlines stop at 10 and leave a dot for the
// pen's width.
constexpr int REACH = PRINT_MARKER_SIZE / 2;

// A pen three dots wide draws each shape in one go.
constexpr Point CIRCLE[] = {{0, -10}, {4, -9},  {7, -7},  {9, -4},  {10, 0}, {9, 4},
                            {7, 7},   {4, 9},   {0, 10},  {-4, 9},  {-7, 7}, {-9, 4},
                            {-10, 0}, {-9, -4}, {-7, -7}, {-4, -9}, {0, -10}};
constexpr Point SQUARE[] = {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}, {-10, -10}};
constexpr Point TRIANGLE[] = {{0, -10}, {10, 7}, {-10, 7}, {0, -10}};
constexpr Point DIAMOND[] = {{0, -10}, {10, 0}, {0, 10}, {-10, 0}, {0, -10}};
// Passes the centre again to reach the other diagonal, retracing only dots that are already inked.
constexpr Point CROSS[] = {{-10, -10}, {10, 10}, {0, 0}, {10, -10}, {-10, 10}};
constexpr Point PLUS[] = {{0, -10}, {0, 10}, {0, 0}, {-10, 0}, {10, 0}};
constexpr Point BOW_TIE[] = {{-10, -10}, {10, 10}, {10, -10}, {-10, 10}, {-10, -10}};
constexpr Point PENTAGON[] = {{-10, -10}, {10, -10}, {10, 0}, {0, 10}, {-10, 0}, {-10, -10}};
constexpr Point I_BAR[] = {{-4, -10}, {4, -10}, {0, -10}, {0, 10}, {-4, 10}, {4, 10}};

constexpr std::array<std::span<const Point>, END_MARKER_SHAPES> SHAPES = {
    CIRCLE, SQUARE, TRIANGLE, DIAMOND, CROSS, PLUS, BOW_TIE, PENTAGON, I_BAR};

// Takes in dots at distance 1 but not diagonal neighbours at about 1.41.
constexpr double PEN_RADIUS = 1.3;

// Measures the distance to the nearest point of the stroke; clamping keeps that point between the
// ends. The two ends must differ, or the division has a zero divisor.
bool under_pen(Point dot, Point from, Point to) {
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double along =
        std::clamp(((dot.x - from.x) * dx + (dot.y - from.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    const double off_x = from.x + along * dx - dot.x;
    const double off_y = from.y + along * dy - dot.y;
    return off_x * off_x + off_y * off_y <= PEN_RADIUS * PEN_RADIUS;
}

bool in_shape(Point dot, std::span<const Point> shape) {
    const auto inks = [dot](Point from, Point to) { return under_pen(dot, from, to); };
    // adjacent_find hands over each pair of neighbours in order and stops at the first stroke that
    // inks the dot.
    return std::ranges::adjacent_find(shape, inks) != shape.end();
}

}  // namespace

const PrintMarkerBytes END_MARKER_GLYPHS_23 = [] {
    PrintMarkerBytes bytes{};
    auto row = bytes.begin();
    for (const auto shape : SHAPES) {
        // The row position is never reset, so each shape continues where the last one ended.
        for (int y = -REACH; y <= REACH; ++y, row += PRINT_MARKER_ROW_BYTES) {
            for (int x = 0; x < PRINT_MARKER_SIZE; ++x) {
                if (in_shape({x - REACH, y}, shape)) row[x / 8] |= bit_mask(x);
            }
        }
    }
    return bytes;
}();
