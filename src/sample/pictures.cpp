#include "sample/pictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/records/report_file.h"
#include "sample/logo.h"
#include "sample/picture_builder.h"

namespace {

// Where the leg's two edges are at a height.
struct Girth {
    double y;
    double inner;
    double outer;
};

constexpr Girth GIRTHS[] = {
    {0, 12, 300},   {90, 14, 308},  {440, 58, 226},  {520, 64, 218},  {660, 44, 238},
    {920, 92, 180}, {965, 84, 188}, {1000, 86, 186}, {1100, 60, 232},
};

struct Oval {
    double x;
    double y;
    double half_width;
    double half_height;

    bool holds(double at_x, double at_y) const {
        return std::hypot((at_x - x) / half_width, (at_y - y) / half_height) <= 1;
    }
};

constexpr Oval TOES[] = {{84, 1110, 24, 42},
                         {130, 1110, 18, 38},
                         {165, 1106, 16, 34},
                         {194, 1102, 14, 30},
                         {220, 1098, 12, 24}};
constexpr Oval KNEECAP = {141, 470, 38, 44};

// From the thigh down to the roots of the toes, with a smooth curve from one girth to the next.
bool in_limb(double x, double y) {
    const auto* below = std::ranges::upper_bound(GIRTHS, y, {}, &Girth::y);
    if (below == std::begin(GIRTHS)) return true;  // open at the top
    if (below == std::end(GIRTHS)) return false;
    const Girth& above = below[-1];
    const double part = (1 - std::cos(std::numbers::pi * (y - above.y) / (below->y - above.y))) / 2;
    return x >= std::lerp(above.inner, below->inner, part) &&
           x <= std::lerp(above.outer, below->outer, part);
}

bool in_leg(double x, double y) {
    return in_limb(x, y) ||
           std::ranges::any_of(TOES, [&](const Oval& toe) { return toe.holds(x, y); });
}

// Whether a dot is inside a shape and near its edge.
bool on_edge(const auto& inside, int x, int y, int thickness) {
    return inside(x, y) && !(inside(x - thickness, y) && inside(x + thickness, y) &&
                             inside(x, y - thickness) && inside(x, y + thickness));
}

uint8_t ink(bool black) {
    return black ? REPORT_BLACK : REPORT_WHITE;
}

}  // namespace

std::vector<uint8_t> leg_picture() {
    const auto in_kneecap = [](double x, double y) { return KNEECAP.holds(x, y); };
    return picture_file_bytes(LEG_WIDTH, LEG_HEIGHT, [&](int x, int y) {
        return ink(on_edge(in_leg, x, y, 5) || on_edge(in_kneecap, x, y, 3));
    });
}

// Two beats of a pulse, as a silhouette.
std::vector<uint8_t> header_logo_picture() {
    constexpr int WIDTH = 280;
    constexpr int HEIGHT = 170;
    constexpr int PLINTH = 24;
    return picture_file_bytes(WIDTH, HEIGHT, [](int x, int y) {
        return ink(HEIGHT - y <= PLINTH + (HEIGHT - PLINTH) * 0.95 * pulse_height(2.0 * x / WIDTH));
    });
}
