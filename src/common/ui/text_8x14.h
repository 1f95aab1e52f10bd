// Text in the shell's 8 x 14 font, on byte columns and at any pixel row.
#pragma once

#include <string_view>

#include "common/ui/direct_video.h"

constexpr int TXT_LINE_HEIGHT = 14;

// STATION and SETUP publish the font; every user then loads its address.
void txt_publish_font();
void txt_load_font_pointer();

// They hold until the next routine of the graphics library, so set them before each batch.
inline void txt_set_colors(ColorPair colors) {
    vga_set_color(colors);
}

inline void txt_clear_screen() {
    vga_clear_screen();
}
void txt_draw_string(std::string_view text, int y, int column);

// Ends with a white bar left of the text, drawn by the graphics library.
void txt_draw_inverse(std::string_view text, int y, int column);
