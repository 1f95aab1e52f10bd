// The graphics library. Corners are inclusive, everything clips, and the drawing state is shared
// by all programs.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/vga.h"

enum class Horizontal : uint8_t { left, center, right };
enum class Vertical : uint8_t { top, center, bottom };

// An image is its width - 1 and height - 1 as 16-bit words, then for each row the bytes of colour
// bits 3, 2, 1 and 0, then a spare word.
constexpr size_t IMAGE_HEADER_SIZE = 4;
constexpr size_t IMAGE_TRAILER_SIZE = 2;

constexpr uint16_t SOLID_LINE = 0xFFFF;

namespace graphics {

// Graphics mode with a black screen and the default state, and text mode.
void setgraphmode();
void restorecrtmode();

void setcolor(Color color);
void setbkcolor(Color color);
void setfillstyle(Color solid_color);
void setlinestyle(uint16_t pattern, int width);
void settextstyle(int size);  // of the 8 x 8 font
void settextjustify(Horizontal horizontal, Vertical vertical);

void cleardevice();
void putpixel(int x, int y, Color color);
void moveto(int x, int y);
void lineto(int x, int y);
void line(int x1, int y1, int x2, int y2);
void rectangle(int x1, int y1, int x2, int y2);
void bar(int x1, int y1, int x2, int y2);
void circle(int x, int y, int radius);

// Text is drawn over what is there. Left-justified, outtext moves the position past it.
void outtext(std::string_view text);
void outtextxy(int x, int y, std::string_view text);
int textwidth(std::string_view text);

// An image that doesn't fit its buffer is neither taken nor drawn.
size_t imagesize(int x1, int y1, int x2, int y2);
void getimage(int x1, int y1, int x2, int y2, std::span<uint8_t> image);
void putimage(int x, int y, std::span<const uint8_t> image);

}  // namespace graphics
