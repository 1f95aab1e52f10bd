// Texts on screen, in a wide and a narrow bitmap font.

#include "platform/fonts.h"
#include "render/screen/screen_device.h"

namespace {

constexpr int GLYPH_ROWS = 14;
// Classes 1 to 3 share the narrow font. Its glyphs fill five columns, so class 1 has a blank
// column between characters, and the other two have none.
constexpr std::array CELL_WIDTHS = {8, 6, 5, 5};  // by font class

const Font<GLYPH_ROWS>& REPORT_FONT_WIDE = FONT_8X14;

// Five pixels wide, and a row further down so that it stands on the wide font's baseline.
const Font<GLYPH_ROWS> REPORT_FONT_NARROW = [] {
    // Clears the sixth column, which the six-pixel cells of class 1 would otherwise show.
    constexpr uint8_t FIVE_COLUMNS = 0xF8;
    Font<GLYPH_ROWS> font{};
    for (size_t character = 0; character < font.size(); ++character) {
        std::ranges::transform(FONT_6X12[character], font[character].begin() + 1,
                               [](uint8_t bits) { return bits & FIVE_COLUMNS; });
    }
    return font;
}();

struct ScreenText {
    int column;
    uint8_t attr;
    std::string_view text;
    int glyph_row = 0;
};

// Draws one glyph row of the whole text for each call. Column and colour start afresh from the
// text each time, so the colour bytes take effect again in every row.
ObjectState row_draw_text(ScreenText& text, Row& row) {
    const ColourTable& colours = SCREEN_DEVICE.colours;
    const int font_class = text.attr & TEXT_CLASS_MASK;
    const auto& font = font_class == 0 ? REPORT_FONT_WIDE : REPORT_FONT_NARROW;
    uint8_t colour = colours[(text.attr & TEXT_COLOUR_MASK) >> TEXT_COLOUR_SHIFT];
    int column = text.column;
    for (const uint8_t character : text.text) {
        // Nothing further right can be seen. A text that begins left of the row still goes on, as
        // put drops just the pixels outside.
        if (column >= row.width()) break;
        if (is_colour_byte(character)) {
            colour = colours[character];
            continue;
        }
        for (int x = 0; x < CELL_WIDTHS[font_class]; ++x, ++column) {
            if ((font[character][text.glyph_row] & bit_mask(x)) != 0) row.put(column, colour);
        }
    }
    // The call that draws glyph row 13 brings the count to 14 and ends the text.
    return active_while(++text.glyph_row < GLYPH_ROWS);
}

}  // namespace

void row_add_text(DrawList& list, const PageText& text) {
    // The characters are not copied, so the page has to outlive the draw list.
    list.add(SCREEN_DEVICE.down.of(text.y),
             ScreenText{SCREEN_DEVICE.across.of(text.x), text.attr, text.text}, row_draw_text);
}
