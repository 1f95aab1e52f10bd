/*
 * Turns a PNG into palette indices and recognises text by comparing whole character cells with the
 * font tables. The constructor fills pixels_; find() and read() then both rest on cell_is(), which
 * compares one cell with one glyph. Searching starts from a single inked pixel of the text, which
 * supplies the colour and rules out most positions cheaply.
 */
#include "support/screen.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>

#include "platform/fonts.h"
#include "platform/host/video.h"

namespace {

int width(Face face) {
    return face == Face::large ? 16 : 8;
}

int height(Face face) {
    return face == Face::list ? 14 : width(face);
}

// Bit 7 of a font row is its leftmost pixel. The large face halves both coordinates: x = 5, y = 5
// tests bit 5 of row 2.
bool inked(Face face, uint8_t character, int x, int y) {
    const int scale = width(face) / 8;
    const uint8_t row =
        face == Face::list ? FONT_8X14[character][y] : FONT_8X8[character][y / scale];
    return (row << x / scale & 0x80) != 0;
}

// The first inked pixel of a text: the search looks for it first.
std::optional<std::pair<int, int>> first_ink(Face face, std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        for (int pixel = 0; pixel < width(face) * height(face); ++pixel) {
            const int x = pixel % width(face);
            const int y = pixel / width(face);
            if (inked(face, text[i], x, y)) return std::pair<int, int>(i * width(face) + x, y);
        }
    }
    // Empty or entirely blank text has no ink, so find_in() can't find it.
    return std::nullopt;
}

}  // namespace

Screen::Screen(const std::string& png_path) : pixels_(SCREEN_WIDTH * SCREEN_HEIGHT) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_file(&image, png_path.c_str()) == 0) {
        ADD_FAILURE() << "no screenshot " << png_path << ": the run ended before it";
        return;
    }
    EXPECT_TRUE(image.width == SCREEN_WIDTH && image.height == SCREEN_HEIGHT);
    image.format = PNG_FORMAT_BGRA;
    std::vector<uint32_t> rgb(image.width * image.height);
    png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr);
    for (size_t i = 0; i < pixels_.size(); ++i) {
        // Runs of one colour reuse the last index and skip the palette search.
        const bool as_before = i > 0 && rgb.at(i) == rgb[i - 1];
        pixels_[i] =
            as_before
                ? pixels_[i - 1]
                : Color(std::ranges::find(VGA_PALETTE, rgb[i] & 0xFFFFFF) - VGA_PALETTE.begin());
    }
}

bool Screen::cell_is(int x, int y, uint8_t character, Color color, Face face) const {
    for (int row = 0; row < height(face); ++row) {
        for (int column = 0; column < width(face); ++column) {
            // Past the right edge, at() would wrap into the next pixel row.
            if (x + column >= SCREEN_WIDTH) return false;
            // Has to agree both ways: ink in `color`, and everything else in the cell in any other
            // colour.
            if ((at(x + column, y + row) == color) != inked(face, character, column, row))
                return false;
        }
    }
    return true;
}

std::optional<FoundText> Screen::find_in(Face face, std::string_view text) const {
    const auto ink = first_ink(face, text);
    // Negative when the text is wider than the screen, so the inner loop never runs.
    const int last_x = SCREEN_WIDTH - width(face) * static_cast<int>(text.size());
    for (int y = 0; ink && y <= SCREEN_HEIGHT - height(face); ++y) {
        const Color* row = &pixels_[(y + ink->second) * SCREEN_WIDTH];
        for (int x = 0; x <= last_x; ++x) {
            const Color color = row[x + ink->first];
            // Whatever lies left of the first ink in its row is blank in the text, so a neighbour
            // of the same colour excludes this position.
            if (ink->first > 0 && row[x + ink->first - 1] == color) continue;
            size_t i = 0;
            while (i < text.size() && cell_is(x + i * width(face), y, text[i], color, face)) ++i;
            if (i == text.size()) return FoundText{x, y, color, face};
        }
    }
    return std::nullopt;
}

std::optional<FoundText> Screen::find(std::string_view text) const {
    // The order of faces outranks position: a large match low on the screen is returned before a
    // small one at the top.
    for (const Face face : {Face::large, Face::list, Face::small}) {
        if (const auto found = find_in(face, text)) return found;
    }
    return std::nullopt;
}

std::string Screen::read(int x, int y, int count, Color color, Face face) const {
    std::string text(count, '?');
    for (int i = 0; i < count; ++i) {
        for (int tried = 0; tried < 256; ++tried) {
            // Starts at the space and wraps at 256, so try 224 is code 0. Among identical glyphs
            // the first one tried wins.
            const uint8_t character = ' ' + tried;
            if (!cell_is(x + i * width(face), y, character, color, face)) continue;
            text[i] = character;
            break;
        }
    }
    return text;
}
