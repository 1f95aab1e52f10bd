/*
 * Draws 8 x 14 text by writing glyph rows straight to video memory. The font's address travels
 * through low memory: it is published there once, and each program loads it into its own pointer,
 * which has to happen before the first string is drawn.
 */
#include "common/ui/text_8x14.h"

#include <algorithm>
#include <string>

#include "common/gate/graphics_table.h"
#include "platform/bios.h"

namespace {

const Font<TXT_LINE_HEIGHT>* font = nullptr;

void draw(std::string_view text, int y, int column, uint8_t inversion) {
    // Stops at the first NUL and at one screen row of bytes, which is also the size of the buffer
    // below.
    text = text.substr(0, std::min<size_t>(text.find('\0'), VGA_ROW_BYTES));
    std::array<uint8_t, VGA_ROW_BYTES> bytes{};
    for (int row = 0; row < TXT_LINE_HEIGHT; ++row) {
        std::ranges::transform(text, bytes.begin(),
                               [&](uint8_t c) { return (*font)[c][row] ^ inversion; });
        vga_put(y + row, column, std::span(bytes).first(text.size()));
    }
}

}  // namespace

void txt_publish_font() {
    low_memory().lpt1_timeout <<= 1;
    low_memory().text_font = &FONT_8X14;
}

void txt_load_font_pointer() {
    font = low_memory().text_font;
}

void txt_draw_string(std::string_view text, int y, int column) {
    draw(text, y, column, 0);
}

void txt_draw_inverse(std::string_view text, int y, int column) {
    draw(text, y, column, 0xFF);
    // At column 5 the bar is at x = 39; column 0 has no pixel to its left.
    for (int row = 0; column != 0 && row < TXT_LINE_HEIGHT; ++row)
        gfx_putpixel(8 * column - 1, y + row, WHITE);
}
