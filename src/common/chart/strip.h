// The strip chart: a trace kept off the screen, one bit a pixel, and copied into its pane.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

constexpr int STRIP_TOP = 23;
constexpr int STRIP_ROWS = 156;
constexpr int STRIP_BOTTOM = STRIP_TOP + STRIP_ROWS - 1;

// Where a strip shows, in byte columns.
struct Pane {
    int column;
    int bytes;

    constexpr int x() const { return 8 * column; }
    constexpr int width() const { return 8 * bytes; }
};

constexpr Pane RIGHT_PANE = {1, 37};
constexpr Pane LEFT_PANE = {42, 37};
constexpr Pane WIDE_PANE = {2, 74};

struct Strip {
    Pane pane = RIGHT_PANE;
    int window_bytes = pane.bytes;  // the newest end of the strip, shown from the pane's left edge
    std::optional<int> offset_row;  // drawn solid
    std::array<std::array<uint8_t, WIDE_PANE.bytes>, STRIP_ROWS> rows{};
};

// Narrows the window to an odd number of bytes that fits a chart of this many pixels.
void vga_strip_set_window(Strip& strip, int chart_width);

void vga_strip_set_offset_line(Strip& strip, std::optional<int> baseline);
void vga_strip_clear(Strip& strip);

// The segment from the previous sample to this one: live at the strip's newest end, two pixels
// thick, and in a review at one pixel column. A column outside the strip is left out.
void vga_strip_plot_new(Strip& strip, int sample, int previous);
void vga_strip_plot_at(Strip& strip, int sample, int previous, int x);

// By one pixel. Neither touches the screen.
void vga_strip_shift_left(Strip& strip);
void vga_strip_shift_right(Strip& strip);

void vga_strip_blit(const Strip& strip);
