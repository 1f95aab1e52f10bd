// Video memory in the 640 x 480 mode: four planes, 80 bytes a row, bit 7 the leftmost pixel.
#pragma once

#include <cstdint>
#include <span>

constexpr int SCREEN_WIDTH = 640;
constexpr int SCREEN_HEIGHT = 480;
constexpr int VGA_ROW_BYTES = SCREEN_WIDTH / 8;
constexpr int VGA_SCREEN_BYTES = VGA_ROW_BYTES * SCREEN_HEIGHT;

enum Color : uint8_t {
    BLACK,
    BLUE,
    GREEN,
    CYAN,
    RED,
    MAGENTA,
    BROWN,
    LIGHT_GRAY,
    DARK_GRAY,
    LIGHT_BLUE,
    LIGHT_GREEN,
    LIGHT_CYAN,
    LIGHT_RED,
    LIGHT_MAGENTA,
    YELLOW,
    WHITE,
};

// Registers of the graphics controller, and of the sequencer (see ports.h).
constexpr uint8_t VGA_SET_RESET = 0;
constexpr uint8_t VGA_ENABLE_SET_RESET = 1;
constexpr uint8_t VGA_MODE = 5;
constexpr uint8_t VGA_MAP_MASK = 2;
constexpr uint8_t VGA_ALL_PLANES = 0x0F;

// Writes bytes in write mode 0: planes enabled for set/reset take its bit, the others the byte.
// What lies off the screen is dropped.
void video_memory_write(int offset, std::span<const uint8_t> bytes);
