/*
 * Draws text in cells 16 pixels wide, either from the BIOS font or from the readouts' own glyphs.
 * Both public text functions go through draw_cells() and differ in the function that turns a
 * character into a Glyph. A Glyph has 8 rows of 16 pixels, the highest bit leftmost, and each row
 * is drawn on two screen lines.
 */
#include "common/chart/lettering.h"

#include <algorithm>
#include <array>

#include "platform/fonts.h"

namespace {

using Glyph = std::array<uint16_t, 8>;

// A character's position here is its index in GLYPHS, so the two must keep the same order. Rows
// that a glyph doesn't list are zero; for most that is the eighth, the gap below the letter.
constexpr std::string_view GLYPH_NAMES = " 0123456789OVR.UND*";
constexpr std::array<Glyph, GLYPH_NAMES.size()> GLYPHS = {{
    {},
    {0x3FF0, 0xF03C, 0xF0FC, 0xF33C, 0xFC3C, 0xF03C, 0x3FF0},
    {0x03C0, 0x0FC0, 0x03C0, 0x03C0, 0x03C0, 0x03C0, 0x3FFC},
    {0x3FF0, 0xF03C, 0x003C, 0x03F0, 0x3F00, 0xF03C, 0xFFFC},
    {0x3FF0, 0xF03C, 0x003C, 0x03F0, 0x003C, 0xF03C, 0x3FF0},
    {0x03F0, 0x0FF0, 0x3CF0, 0xF0F0, 0xFFFC, 0x00F0, 0x00F0},
    {0xFFFC, 0xF000, 0xFFF0, 0x003C, 0x003C, 0xF03C, 0x3FF0},
    {0x0FF0, 0x3C00, 0xF000, 0xFFF0, 0xF03C, 0xF03C, 0x3FF0},
    {0xFFFC, 0xF03C, 0x00F0, 0x03C0, 0x0F00, 0x0F00, 0x0F00},
    {0x3FF0, 0xF03C, 0xF03C, 0x3FF0, 0xF03C, 0xF03C, 0x3FF0},
    {0x3FF0, 0xF03C, 0xF03C, 0x3FFC, 0x003C, 0x00F0, 0x3FC0},
    {0x3FF0, 0xF03C, 0xF03C, 0xF03C, 0xF03C, 0xF03C, 0x3FF0},
    {0xF03C, 0xF03C, 0xF03C, 0xF03C, 0xF03C, 0x3CF0, 0x0FC0},
    {0xFFF0, 0xF03C, 0xF03C, 0xFFF0, 0xF03C, 0xF03C, 0xF03C},
    {0x0000, 0x0000, 0x0000, 0x0000, 0x0000, 0x00F0, 0x00F0},
    {0xF03C, 0xF03C, 0xF03C, 0xF03C, 0xF03C, 0xF03C, 0x3FF0},
    {0xF03C, 0xFC3C, 0xFF3C, 0xF3FC, 0xF0FC, 0xF03C, 0xF03C},
    {0xFFC0, 0xF0F0, 0xF03C, 0xF03C, 0xF03C, 0xF0F0, 0xFFC0},
    {0x03C0, 0x0FF0, 0x3FFC, 0xFFFF, 0xFFFF, 0x3FFC, 0x0FF0, 0x03C0},
}};

// As a factor, in Hz/mm, and in mmHg/20mm. The two highest Hz/mm gains read " 784" and " 584"
// here and "768" and "512" on the report (pagegen/page/titles.cpp). They differ on purpose: the
// screen shows what its label table spells and the report prints its own gain table, each as the
// station's users know it, so neither is to be made like the other.
constexpr std::array<std::array<std::string_view, 11>, 3> GAIN_LABELS = {{
    {" .50", " .75", "   1", " 1.5", "   2", "   3", "   4", "   6", "   8", "  12", "  16"},
    {" 784", " 584", " 384", " 256", " 192", " 128", "  96", "  64", "  48", "  32", "  24"},
    {"   6", "   4", "   3", "   2", " 1.5", "   1", " .75", "  .5", ".375", " .25", ".188"},
}};

// For an unknown character find() gives npos, which is past the table, so it becomes a blank cell.
Glyph readout_glyph(char name) {
    const size_t index = GLYPH_NAMES.find(name);
    return index < GLYPHS.size() ? GLYPHS[index] : Glyph{};
}

Glyph doubled_glyph(char character) {
    Glyph glyph{};
    for (size_t row = 0; row < glyph.size(); ++row) {
        // The cast keeps characters above 127 from becoming a negative index where char is signed.
        const uint8_t bits = FONT_8X8[static_cast<uint8_t>(character)][row];
        // Each font bit becomes two neighbouring ones: 0b101 turns into 0b110011.
        for (int bit = 0; bit < 8; ++bit) glyph[row] |= (bits >> bit & 1) * 0b11 << 2 * bit;
    }
    return glyph;
}

void draw_cells(ColorPair colors, Place place, std::string_view text, Glyph (*glyph_of)(char),
                GlyphRows rows) {
    vga_set_color(colors);
    for (const char character : text) {
        const Glyph glyph = glyph_of(character);
        // Whole cells are 16 lines high, readouts 14; line / 2 takes each glyph row twice.
        for (int line = 0; line < 2 * static_cast<int>(rows); ++line) {
            const uint16_t bits = glyph[line / 2];
            // The high byte holds the left eight pixels, so it goes first.
            vga_put(place.row + line, place.column,
                    std::array{static_cast<uint8_t>(bits >> 8), static_cast<uint8_t>(bits)});
        }
        // Two bytes are the 16 pixels of one cell. place is a copy, so the caller's stays as it
        // was.
        place.column += 2;
    }
}

template <class Table>
const auto& nearest_entry(const Table& table, int index) {
    // An index out of range takes the nearest end: gain 20 in mode 0 reads "  16", and mode -1
    // counts as mode 0. The table must not be empty.
    return table[std::clamp<int>(index, 0, table.size() - 1)];
}

}  // namespace

void vga_draw_text_double(ColorPair colors, Place place, std::string_view text) {
    draw_cells(colors, place, text, doubled_glyph, GlyphRows::whole);
}

void vga_draw_glyphs(ColorPair colors, Place place, std::string_view text, GlyphRows rows) {
    draw_cells(colors, place, text, readout_glyph, rows);
}

// Every label is four characters long, padded in front, so a new one covers the whole of the one
// before.
void vga_draw_gain_label(Place place, int gain, int mode) {
    vga_draw_glyphs(CYAN_ON_BLUE, place, nearest_entry(nearest_entry(GAIN_LABELS, mode), gain),
                    GlyphRows::whole);
}
