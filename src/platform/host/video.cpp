/*
 * Holds the picture as cells of eight pixels with one byte per plane, and passes every drawing
 * through store, which keeps the fingerprint in step. Memory writes by programs are shaped by the
 * registers that video_port_out sets; the graphics library's spans and cells and the console's
 * text ignore those registers. video_picture turns the cells into colours.
 */
#include "platform/host/video.h"

#include <algorithm>

#include "platform/fonts.h"
#include "platform/ports.h"

namespace {

// Multiplying a byte by this copies it into all four planes.
constexpr VideoCell EVERY_PLANE = 0x01010101;
constexpr int TEXT_ROW_HEIGHT = 16;
constexpr int TEXT_ROWS = SCREEN_HEIGHT / TEXT_ROW_HEIGHT;

struct Card {
    uint8_t sequencer_index = 0;
    uint8_t graphics_index = 0;
    uint8_t map_mask = VGA_ALL_PLANES;
    uint8_t set_reset = 0;
    uint8_t enable_set_reset = 0;
    Color background = BLACK;
    Color console_color = LIGHT_GRAY;
    int console_row = 0;
    int console_column = 0;
};

std::array<VideoCell, VGA_SCREEN_BYTES> memory;
Card card;
uint64_t fingerprint = 0;
bool graphics_started = false;

// All eight pixels of each plane whose bit is set.
constexpr VideoCell spread(unsigned planes) {
    // Planes 0 and 2, a value of 5, give 0x00FF00FF.
    return ((planes & 1) | (planes & 2) << 7 | (planes & 4) << 14 | (planes & 8) << 21) * 0xFFU;
}

uint64_t scramble(int offset, VideoCell cell) {
    // The offset is mixed in so that equal cells at different places contribute differently.
    const uint64_t mixed = (static_cast<uint64_t>(offset) << 32 | cell) * 0x9E3779B97F4A7C15;
    return (mixed ^ mixed >> 29) * 0xBF58476D1CE4E5B9;
}

void store(int offset, VideoCell cell, VideoCell mask) {
    const VideoCell before = memory[offset];
    const VideoCell after = (before & ~mask) | (cell & mask);
    if (after == before) return;
    memory[offset] = after;
    // The sum wraps, and each change swaps the old cell's share for the new one's. Restoring a
    // cell therefore restores the sum, and no full scan is needed.
    fingerprint += scramble(offset, after) - scramble(offset, before);
}

bool on_screen(int column, int y) {
    return column >= 0 && column < VGA_ROW_BYTES && y >= 0 && y < SCREEN_HEIGHT;
}

void console_new_line() {
    card.console_column = 0;
    if (++card.console_row < TEXT_ROWS) return;
    --card.console_row;
    // Going upwards is essential: each cell is read from a row further down before that row is
    // overwritten.
    for (int offset = 0; offset < VGA_SCREEN_BYTES; ++offset) {
        const int below = offset + TEXT_ROW_HEIGHT * VGA_ROW_BYTES;
        store(offset, below < VGA_SCREEN_BYTES ? memory[below] : 0, spread(VGA_ALL_PLANES));
    }
}

void console_draw(uint8_t character) {
    const auto& glyph = FONT_8X14[character];
    for (size_t row = 0; row < TEXT_ROW_HEIGHT; ++row) {
        // Rows below the glyph are blanked, so nothing of an earlier character stays in the cell.
        const VideoCell pixels = row < glyph.size() ? glyph[row] * EVERY_PLANE : 0;
        store((card.console_row * TEXT_ROW_HEIGHT + row) * VGA_ROW_BYTES + card.console_column,
              pixels & spread(card.console_color), spread(VGA_ALL_PLANES));
    }
}

}  // namespace

void video_memory_write(int offset, std::span<const uint8_t> bytes) {
    // Enabled planes take their bit of set_reset instead of the data. With enable 15 and set_reset
    // 4, any byte written gives 0x00FF0000, and the map mask then picks the planes that change.
    const VideoCell enabled = spread(card.enable_set_reset);
    const VideoCell fixed = spread(card.set_reset) & enabled;
    const VideoCell planes = spread(card.map_mask);
    // Clipping keeps data and place aligned: at offset -2 the first byte stored is bytes[2], at 0.
    const int64_t first = std::max<int64_t>(offset, 0);
    const int64_t end = std::min<int64_t>(offset + std::ssize(bytes), VGA_SCREEN_BYTES);
    for (int64_t at = first; at < end; ++at) {
        store(at, (bytes[at - offset] * EVERY_PLANE & ~enabled) | fixed, planes);
    }
}

void video_set_mode(VideoMode mode) {
    // Once set it stays set, also when a reset goes back to text mode.
    graphics_started |= mode == VideoMode::graphics;
    card = {.console_color = mode == VideoMode::graphics ? WHITE : LIGHT_GRAY};
    memory.fill(0);
    fingerprint = 0;
}

bool video_graphics_started() {
    return graphics_started;
}

void video_port_out(uint16_t port, uint8_t value) {
    if (port == PORT_VGA_SEQUENCER) {
        card.sequencer_index = value;
    } else if (port == PORT_VGA_GRAPHICS) {
        card.graphics_index = value;
    } else if (port == PORT_VGA_SEQUENCER + 1) {
        // Values for other sequencer registers are dropped.
        if (card.sequencer_index == VGA_MAP_MASK) card.map_mask = value;
    } else if (card.graphics_index == VGA_SET_RESET) {
        card.set_reset = value;
    } else if (card.graphics_index == VGA_ENABLE_SET_RESET) {
        card.enable_set_reset = value;
    }
}

void video_set_background(Color color) {
    card.background = color;
}

void video_span(int x1, int x2, int y, Color color) {
    card.enable_set_reset = 0;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, SCREEN_WIDTH - 1);
    if (x1 > x2 || !on_screen(0, y)) return;
    const VideoCell cell = spread(color);
    for (int column = x1 / 8; column <= x2 / 8; ++column) {
        uint8_t mask = 0xFF;
        // From x1 = 3 to x2 = 12 the masks are 0x1F and 0xF8. If both ends share a column both
        // cuts apply: 2 to 5 gives 0x3C.
        if (column == x1 / 8) mask >>= x1 % 8;
        if (column == x2 / 8) mask &= 0xFF << (7 - x2 % 8);
        store(y * VGA_ROW_BYTES + column, cell, mask * EVERY_PLANE);
    }
}

VideoCell video_cell(int column, int y) {
    return on_screen(column, y) ? memory[y * VGA_ROW_BYTES + column] : 0;
}

void video_set_cell(int column, int y, VideoCell cell, uint8_t pixel_mask) {
    card.enable_set_reset = 0;
    if (on_screen(column, y)) store(y * VGA_ROW_BYTES + column, cell, pixel_mask * EVERY_PLANE);
}

void video_teletype(char character) {
    if (character == '\n') {
        console_new_line();
    } else if (character == '\r') {
        card.console_column = 0;
    } else if (character == '\b') {
        card.console_column = std::max(card.console_column - 1, 0);
    } else {
        console_draw(character);
        if (++card.console_column == VGA_ROW_BYTES) console_new_line();
    }
}

uint64_t video_fingerprint() {
    // The background changes the picture without touching memory, so it has to be added here.
    return fingerprint + card.background;
}

void video_picture(std::span<uint32_t> pixels) {
    auto palette = VGA_PALETTE;
    // Pixels of colour 0 show the background colour.
    palette[BLACK] = VGA_PALETTE[card.background & WHITE];
    for (size_t i = 0; i < pixels.size(); ++i) {
        const VideoCell bits = memory[i / 8] >> (7 - i % 8) & EVERY_PLANE;
        // Bits 0, 8, 16 and 24 hold the pixel's planes; the shifts bring them to bits 0 to 3, so
        // 0x00010001 becomes 5.
        pixels[i] = palette[(bits | bits >> 7 | bits >> 14 | bits >> 21) & WHITE];
    }
}
