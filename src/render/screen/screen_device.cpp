/*
 * Describes the screen to the shared row renderer: scales, colours, marker glyphs and the
 * functions that put each kind of object on a draw list. Waveforms and texts have their own source
 * files, while lines need only be scaled here before the shared line code takes them over.
 */
#include "render/screen/screen_device.h"

#include "platform/vga.h"
#include "render/rows/line_rasteriser.h"

namespace {

// Indexed by a report's colour code, so the order of the entries matters.
constexpr ColourTable SCREEN_COLOR_TABLE = {WHITE, CYAN, MAGENTA, BLUE, YELLOW, GREEN, RED, BLACK};
constexpr std::array PICTURE_COLUMNS = {0, 4, 8, 11};

constexpr int MARKER_SIZE = 7;
// Each shape takes MARKER_SIZE bytes, so shape n starts at byte 7 * n. Missing bytes would be
// filled with zeros without an error.
constexpr std::array<uint8_t, END_MARKER_SHAPES* MARKER_SIZE> END_MARKER_GLYPHS = {
    0x38, 0x44, 0x82, 0x82, 0x82, 0x44, 0x38,  // circle
    0xFE, 0x82, 0x82, 0x82, 0x82, 0x82, 0xFE,  // square
    0x10, 0x28, 0x44, 0x44, 0x82, 0xFE, 0x00,  // triangle
    0x10, 0x28, 0x44, 0x82, 0x44, 0x28, 0x10,  // diamond
    0x82, 0x44, 0x28, 0x10, 0x28, 0x44, 0x82,  // X
    0x10, 0x10, 0x10, 0xFE, 0x10, 0x10, 0x10,  // plus
    0x82, 0xC6, 0xAA, 0x92, 0xAA, 0xC6, 0x82,  // bow-tie
    0xFE, 0x82, 0x82, 0x82, 0x44, 0x28, 0x10,  // pentagon
    0x38, 0x10, 0x10, 0x10, 0x10, 0x10, 0x38,  // I-bar
};

// On screen every line is one pixel wide.
void row_add_line(DrawList& list, const Line& line) {
    const Scale across = SCREEN_DEVICE.across;
    const Scale down = SCREEN_DEVICE.down;
    const auto scaled = [&](const LineEnd& end) {
        return LineEnd{across.of(end.x), down.of(end.y), end.marker};
    };
    const auto [x1, y1, x2, y2] = line.clip;
    // The clip window goes through the same scales as the line's ends, so that both are in screen
    // pixels when they are compared.
    const LineWindow clip = {across.of(x1), down.of(y1), across.of(x2), down.of(y2)};
    row_setup_line(list, SCREEN_DEVICE, {scaled(line.start), scaled(line.end), clip, line.colour});
}

}  // namespace

// Every 15 page dots across become 4 pixels, and every 7 down become 2: a text at x 300, y 700
// starts at column 80, row 200.
constinit const Device SCREEN_DEVICE = {.across = {4, 15},
                                        .down = {2, 7},
                                        .colours = SCREEN_COLOR_TABLE,
                                        .markers = {MARKER_SIZE, END_MARKER_GLYPHS},
                                        .picture_columns = PICTURE_COLUMNS,
                                        .picture_row_steps = {4, 3},
                                        .add_waveform = row_add_waveform,
                                        .add_text = row_add_text,
                                        .add_line = row_add_line};
