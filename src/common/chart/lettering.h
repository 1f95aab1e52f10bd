// The 16-pixel lettering around the charts, drawn straight into video memory.
#pragma once

#include <string_view>

#include "common/ui/direct_video.h"

// A pixel row and a byte column.
struct Place {
    int row;
    int column;
};

// The BIOS's 8 x 8 font at double size.
void vga_draw_text_double(ColorPair colors, Place place, std::string_view text);

// The readouts' own glyphs: digits, the point, the letters of OVR and UND, and BALANCE_MARK.
// Readouts stand closer than a whole cell, and leave out its last two rows.
enum class GlyphRows : uint8_t { readout = 7, whole = 8 };
constexpr std::string_view BALANCE_MARK = "*";
void vga_draw_glyphs(ColorPair colors, Place place, std::string_view text, GlyphRows rows);

// What a gain index means in one of the three label modes.
void vga_draw_gain_label(Place place, int gain, int mode);

constexpr Place RIGHT_GAIN_LABEL = {203, 5};
constexpr Place LEFT_GAIN_LABEL = {203, 63};
constexpr Place SINGLE_GAIN_LABEL = {187, 5};
