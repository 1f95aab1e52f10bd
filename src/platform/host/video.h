// The VGA card from the inside: for the graphics library, the console and whoever shows the
// picture.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/vga.h"

enum class VideoMode : bool { text, graphics };

// Clears the screen and resets the card.
void video_set_mode(VideoMode mode);

// Whether graphics have been started since power-on.
bool video_graphics_started();

void video_port_out(uint16_t port, uint8_t value);
void video_set_background(Color color);

// Sets the pixels of a row from x1 to x2, clipped. Like every drawing routine of the graphics
// library it leaves Enable Set/Reset at 0.
void video_span(int x1, int x2, int y, Color color);

// Eight pixels with one byte per plane, plane 0 lowest.
using VideoCell = uint32_t;
VideoCell video_cell(int column, int y);
void video_set_cell(int column, int y, VideoCell cell, uint8_t pixel_mask);

// The BIOS's character output, in either mode.
void video_teletype(char character);

// Differs whenever the picture does; drawing something and taking it away again leaves it.
uint64_t video_fingerprint();

// The picture as 0xRRGGBB values, row by row.
constexpr std::array<uint32_t, 16> VGA_PALETTE = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
void video_picture(std::span<uint32_t> pixels);
