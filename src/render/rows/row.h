// The one row of output that a renderer holds at a time.
#pragma once

#include <vector>

#include "common/records/report_file.h"

// A text with its place in page dots. The characters stay in the page.
struct PageText {
    int x;
    int y;
    uint8_t attr;
    std::string_view text;
};

// Inside a text, it switches the colour and takes no room.
constexpr bool is_colour_byte(uint8_t character) {
    return character <= REPORT_BLACK;
}

// In a row of bits, the most significant bit of each byte comes first.
constexpr uint8_t bit_mask(int index) {
    return 0x80 >> index % 8;
}

constexpr bool bit_at(std::span<const uint8_t> bits, int index) {
    return (bits[index / 8] & bit_mask(index)) != 0;
}

// Set in a line's pixels until the row is complete, so that lines can tell where they cross.
constexpr uint8_t LINE_MARK = 0x40;

// Whatever is drawn beyond the row's ends is dropped.
struct Row {
    int number = 0;
    std::vector<uint8_t> pixels;    // in the device's colours
    std::vector<int> line_columns;  // the pixels that carry LINE_MARK
    std::vector<PageText> texts;    // those that the device sets in its own type, from this row on

    int width() const { return pixels.size(); }
    bool holds(int column) const { return column >= 0 && column < width(); }

    void put(int column, uint8_t colour) {
        if (holds(column)) pixels[column] = colour;
    }

    void fill(int column, int count, uint8_t colour) {
        const int first = std::max(column, 0);
        const int end = std::min(column + count, width());
        if (first < end) std::fill(pixels.begin() + first, pixels.begin() + end, colour);
    }
};
