// Bold digits and capitals, 24 pixels wide, for numbers that are read from across the room.
#pragma once

#include <array>
#include <cstdint>

#include "platform/fonts.h"

// One row of a character that is stretched to `height` rows.
inline std::array<uint8_t, 3> big_glyph_row(char character, int row, int height) {
    constexpr int CAPITAL_TOP = 2;
    constexpr int CAPITAL_HEIGHT = 10;
    const uint8_t bits =
        FONT_8X14[static_cast<uint8_t>(character)][CAPITAL_TOP + row * CAPITAL_HEIGHT / height];
    uint32_t tripled = 0;
    for (int bit = 7; bit >= 0; --bit) tripled = tripled << 3 | (bits >> bit & 1) * 0b111;
    tripled >>= 1;  // the font's spare column is on the right
    return {static_cast<uint8_t>(tripled >> 16), static_cast<uint8_t>(tripled >> 8),
            static_cast<uint8_t>(tripled)};
}
