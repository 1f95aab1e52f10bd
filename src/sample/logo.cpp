/*
 * Draws the logo with the graphics library and reads it back as an image. The trace is
 * pulse_height scaled to pixels, 120 to a beat, so the 480 pixels show four beats.
 */
#include "sample/logo.h"

#include <cmath>

#include "platform/graphics.h"

namespace {

constexpr int WIDTH = 480;
constexpr int HEIGHT = 150;
constexpr int TRACE_FOOT = 88;
constexpr int TRACE_HEIGHT = 74;
constexpr int BEAT_WIDTH = 120;

int trace_y(int x) {
    // Rows count downwards, so the pulse is subtracted: its foot lies at row 88, and its peak of
    // about 1.01 at row 13.
    return TRACE_FOOT - std::lround(TRACE_HEIGHT * pulse_height(1.0 * x / BEAT_WIDTH));
}

}  // namespace

double pulse_height(double beats) {
    const auto hump = [&](double at, double width) {
        // Only the fraction of beats counts, so the wave repeats with each whole beat.
        return std::exp(-std::pow((beats - std::floor(beats) - at) / width, 2));
    };
    return hump(0.28, 0.1) + 0.45 * hump(0.56, 0.15);
}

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

    // The corners are inclusive, hence the - 1. The buffer must have its full size before getimage
    // fills it.
    std::vector<uint8_t> image(imagesize(0, 0, WIDTH - 1, HEIGHT - 1));
    getimage(0, 0, WIDTH - 1, HEIGHT - 1, image);
    return image;
}
