// A screenshot, and the text in it, read back by matching glyphs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/vga.h"

enum class Face { small, large, list };  // 8 x 8, the same doubled, and 8 x 14

struct FoundText {
    int x;
    int y;
    Color color;
    Face face;

    bool operator==(const FoundText&) const = default;
};

class Screen {
public:
    explicit Screen(const std::string& png_path);

    Color at(int x, int y) const { return pixels_.at(y * SCREEN_WIDTH + x); }

    // The top left corner of the first cell, in any face and colour.
    std::optional<FoundText> find(std::string_view text) const;
    bool shows(std::string_view text) const { return find(text).has_value(); }

    // The cells from a known corner on, with "?" for one that holds no character.
    std::string read(int x, int y, int count, Color color, Face face) const;

    bool operator==(const Screen&) const = default;

private:
    bool cell_is(int x, int y, uint8_t character, Color color, Face face) const;
    std::optional<FoundText> find_in(Face face, std::string_view text) const;

    std::vector<Color> pixels_;
};
