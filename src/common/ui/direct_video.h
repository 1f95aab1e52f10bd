// Drawing straight into video memory: 1 bits in one colour and 0 bits in another.
#pragma once

#include <cstdint>
#include <span>

#include "platform/vga.h"

struct ColorPair {
    Color foreground;
    Color background;
};

constexpr ColorPair WHITE_ON_BLUE = {WHITE, BLUE};
constexpr ColorPair WHITE_ON_BLACK = {WHITE, BLACK};
constexpr ColorPair CYAN_ON_BLUE = {LIGHT_CYAN, BLUE};

// Any pair. It holds until the next routine of the graphics library.
void vga_set_color(ColorPair colors);

// Bytes of eight pixels, from a byte column of a pixel row on. Clips at the row's ends.
void vga_put(int y, int column, std::span<const uint8_t> bytes);

// Fills the screen with the background colour.
void vga_clear_screen();
