// The PC's bitmap fonts, in code page 437 order.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// One byte per row of a glyph, from the top; bit 7 is the leftmost pixel.
template <size_t Rows>
using Font = std::array<std::array<uint8_t, Rows>, 256>;

extern const Font<8> FONT_8X8;  // the video BIOS's, and the graphics library's default
extern const Font<14> FONT_8X14;
extern const Font<12> FONT_6X12;
