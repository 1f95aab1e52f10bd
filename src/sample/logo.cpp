#include "sample/logo.h"

#include <cmath>

#include "platform/graphics.h"

namespace {

constexpr int WIDTH = 480;
constexpr int HEIGHT = 150;
constexpr int TRACE_FOOT = 88;
constexpr int TRACE_HEIGHT = 74;
constexpr int BEAT_WIDTH = 120;

// A pulse wave with its dicrotic notch.
int trace_y(int x) {
    const double beat = static_cast<double>(x % BEAT_WIDTH) / BEAT_WIDTH;
    const auto hump = [&](double at, double width) {
        return std::exp(-std::pow((beat - at) / width, 2));
    };
    return TRACE_FOOT - std::lround(TRACE_HEIGHT * (hump(0.28, 0.1) + 0.45 * hump(0.56, 0.15)));
}

}  // namespace

std::vector<uint8_t> logo_image() {
    using namespace graphics;
    setgraphmode();
    setfillstyle(BLUE);
    bar(0, 0, WIDTH - 1, HEIGHT - 1);

    setcolor(YELLOW);
    setlinestyle(SOLID_LINE, 3);
    moveto(0, trace_y(0));
    for (int x = 1; x < WIDTH; ++x) lineto(x, trace_y(x));

    setcolor(WHITE);
    settextstyle(3);
    settextjustify(Horizontal::center, Vertical::top);
    outtextxy(WIDTH / 2, TRACE_FOOT + 24, "VASCULAR STATION");

    std::vector<uint8_t> image(imagesize(0, 0, WIDTH - 1, HEIGHT - 1));
    getimage(0, 0, WIDTH - 1, HEIGHT - 1, image);
    return image;
}
