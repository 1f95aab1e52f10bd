/*
 * Draws lines, boxes, circles and text with one shared state of colours, styles and position.
 * Nearly everything ends in fill, which paints a rectangle row by row through video_span; putpixel
 * calls that directly. Lines and circles stamp a square pen at each step, and text paints a square
 * for each set bit of a glyph. setgraphmode resets the state, so colours and styles have to be set
 * after it.
 */
#include "platform/graphics.h"

#include <algorithm>
#include <cstdlib>

#include "platform/fonts.h"
#include "platform/host/video.h"

namespace {

constexpr int GLYPH_SIZE = 8;

struct DrawingState {
    Color color = WHITE;
    Color fill = WHITE;
    uint16_t line_pattern = SOLID_LINE;
    int line_width = 1;
    int text_size = 1;
    Horizontal horizontal = Horizontal::left;
    Vertical vertical = Vertical::top;
    int x = 0;
    int y = 0;
};

DrawingState state;

void fill(int x1, int y1, int x2, int y2, Color color) {
    // One row beyond each edge, so that even a bar off the screen touches the card's registers.
    const int last = std::clamp(y2, -1, SCREEN_HEIGHT);
    // The corners must come in order. A bar wholly below the screen shrinks to the single row
    // SCREEN_HEIGHT, one wholly above it to row -1.
    for (int y = std::clamp(y1, -1, SCREEN_HEIGHT); y <= last; ++y) video_span(x1, x2, y, color);
}

void pen(int x, int y) {
    // The pen is always an odd number of pixels wide: width 1 gives a reach of 0 and one pixel,
    // widths 2 and 3 both give 3 x 3.
    const int reach = state.line_width / 2;
    fill(x - reach, y - reach, x + reach, y + reach, state.color);
}

void draw_glyph(int x, int y, uint8_t character) {
    const int size = state.text_size;
    for (int row = 0; row < GLYPH_SIZE; ++row) {
        for (int column = 0; column < GLYPH_SIZE; ++column) {
            // Moves the column's bit up to bit 7 and tests it there. Clear bits paint nothing,
            // which keeps the background.
            if ((FONT_8X8[character][row] << column & 0x80) == 0) continue;
            const int left = x + column * size;
            const int top = y + row * size;
            fill(left, top, left + size - 1, top + size - 1, state.color);
        }
    }
}

}  // namespace

namespace graphics {

void setgraphmode() {
    video_set_mode(VideoMode::graphics);
    state = {};
}

void restorecrtmode() {
    video_set_mode(VideoMode::text);
}

void setcolor(Color color) {
    state.color = color;
}

void setbkcolor(Color color) {
    video_set_background(color);
}

void setfillstyle(Color solid_color) {
    state.fill = solid_color;
}

void setlinestyle(uint16_t pattern, int width) {
    state.line_pattern = pattern;
    state.line_width = width;
}

void settextstyle(int size) {
    state.text_size = size;
}

void settextjustify(Horizontal horizontal, Vertical vertical) {
    state.horizontal = horizontal;
    state.vertical = vertical;
}

void cleardevice() {
    fill(0, 0, SCREEN_WIDTH - 1, SCREEN_HEIGHT - 1, BLACK);
    moveto(0, 0);
}

void putpixel(int x, int y, Color color) {
    video_span(x, x, y, color);
}

void moveto(int x, int y) {
    state.x = x;
    state.y = y;
}

void lineto(int x, int y) {
    // line leaves the position alone, so it is moved afterwards and calls can be chained.
    line(state.x, state.y, x, y);
    moveto(x, y);
}

void line(int x1, int y1, int x2, int y2) {
    const int dx = std::abs(x2 - x1);
    const int dy = std::abs(y2 - y1);
    // Bresenham's method: the sign and size of the error decide whether x, y or both move. From
    // (0,0) to (3,1) it starts at 2 and visits (0,0), (1,0), (2,1) and (3,1).
    int error = dx - dy;
    for (int step = 0; step <= std::max(dx, dy); ++step) {
        // The top bit of the pattern belongs to the first step, and the pattern repeats after 16.
        // It starts afresh with each call, so also on each side of a rectangle.
        if ((state.line_pattern << step % 16 & 0x8000) != 0) pen(x1, y1);
        const int doubled = 2 * error;
        if (doubled >= -dy) {
            error -= dy;
            x1 += x1 < x2 ? 1 : -1;
        }
        if (doubled <= dx) {
            error += dx;
            y1 += y1 < y2 ? 1 : -1;
        }
    }
}

void rectangle(int x1, int y1, int x2, int y2) {
    line(x1, y1, x2, y1);
    line(x2, y1, x2, y2);
    line(x2, y2, x1, y2);
    line(x1, y2, x1, y1);
}

void bar(int x1, int y1, int x2, int y2) {
    fill(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), state.fill);
}

void circle(int x, int y, int radius) {
    // The midpoint method walks one eighth of the circle and mirrors it. Radius 3 gives (0,3),
    // (1,3) and (2,2); a negative radius draws nothing.
    int error = 1 - radius;
    for (int along = 0, across = radius; along <= across; ++along) {
        for (const int a : {-along, along}) {
            for (const int b : {-across, across}) {
                pen(x + a, y + b);
                pen(x + b, y + a);
            }
        }
        if (error >= 0) error -= 2 * --across;
        error += 2 * along + 3;
    }
}

void outtext(std::string_view text) {
    outtextxy(state.x, state.y, text);
    if (state.horizontal == Horizontal::left) state.x += textwidth(text);
}

void outtextxy(int x, int y, std::string_view text) {
    const int cell = GLYPH_SIZE * state.text_size;
    // The enum values 0, 1 and 2 take off none, half or all of the width. "AB" at size 1, centred
    // on x = 100, starts at 92.
    x -= textwidth(text) * static_cast<int>(state.horizontal) / 2;
    y -= cell * static_cast<int>(state.vertical) / 2;
    putpixel(-1, -1, state.color);  // blanks too leave the card as every routine does
    for (const char character : text) {
        // The conversion to uint8_t keeps codes above 127 inside the font where char is signed.
        draw_glyph(x, y, character);
        x += cell;
    }
}

int textwidth(std::string_view text) {
    return text.size() * GLYPH_SIZE * state.text_size;
}

}  // namespace graphics
