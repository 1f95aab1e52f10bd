// Build tool: turns a PSF console font on standard input into a table in code page 437 order,
// with the glyphs that we draw ourselves in place of the font's.

#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "drawn_glyphs.h"

namespace {

// Reads a whole font from standard input, and either PSF version is parsed into one Font, whose
// map leads from a character to its glyph. The 256 characters of the code page are then looked up
// in order, and our own drawings replace glyphs by code. The result is printed as C++ source,
// under the name given as the only argument. The parsers read bytes through at(), so a font that
// ends early throws.
constexpr std::u32string_view CODE_PAGE_437 =
    U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    U" !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    U"`abcdefghijklmnopqrstuvwxyz{|}~⌂"
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»"
    U"░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■ ";
// A character's position is its code, so a lost or doubled one would shift all that follow.
static_assert(CODE_PAGE_437.size() == 256);

constexpr uint32_t PSF1_MAGIC = 0x0436;
constexpr uint32_t PSF1_END_OF_GLYPH = 0xFFFF;
// This byte can't occur in UTF-8, so it can't be mistaken for part of a character.
constexpr uint32_t PSF2_END_OF_GLYPH = 0xFF;

constexpr size_t PSF1_WIDTH = 8;

// A row takes one byte, so `rows` is also the bytes per glyph, and glyph g starts at first_glyph +
// g * rows. This holds for widths up to 8.
struct Font {
    std::vector<uint8_t> bytes;
    size_t first_glyph = 0;
    size_t rows = 0;
    size_t width = PSF1_WIDTH;
    std::map<char32_t, size_t> glyph_of;
};

// Little-endian, taken from the last byte down: the bytes 36 04 give 0x0436.
uint32_t number(const Font& font, size_t at, size_t width) {
    uint32_t value = 0;
    while (width-- > 0) value = value << 8 | font.bytes.at(at + width);
    return value;
}

// Version 1 lists each glyph's characters as 16-bit words.
void read_psf1(Font& font) {
    const size_t count = (font.bytes.at(2) & 1) != 0 ? 512 : 256;
    font.rows = font.bytes.at(3);
    font.first_glyph = 4;
    size_t glyph = 0;
    // The lists follow the glyphs directly: 256 glyphs of 14 rows put them at 4 + 3584 = 3588. The
    // end marks are counted to know when to stop.
    for (size_t at = font.first_glyph + count * font.rows; glyph < count; at += 2) {
        const uint32_t character = number(font, at, 2);
        if (character == PSF1_END_OF_GLYPH) {
            ++glyph;
        } else {
            // emplace keeps the first glyph when a character is listed twice.
            font.glyph_of.emplace(character, glyph);
        }
    }
}

// Leaves `at` behind the character. E2 96 88 has two following bytes, so the lead keeps its low
// four bits, 2; then come 0x96 and 0x2588.
char32_t next_utf8(const Font& font, size_t& at) {
    const uint8_t lead = font.bytes.at(at++);
    if (lead < 0x80) return lead;
    int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    char32_t character = lead & (0x3F >> following);
    while (following-- > 0) character = character << 6 | (font.bytes.at(at++) & 0x3F);
    return character;
}

// Version 2 lists them in UTF-8.
void read_psf2(Font& font) {
    const size_t count = number(font, 16, 4);
    // This field is the bytes per glyph, which equals the height when a row is one byte.
    font.rows = number(font, 20, 4);
    font.width = number(font, 28, 4);
    font.first_glyph = number(font, 8, 4);
    size_t at = font.first_glyph + count * font.rows;
    for (size_t glyph = 0; glyph < count; ++glyph, ++at) {
        while (font.bytes.at(at) != PSF2_END_OF_GLYPH) {
            font.glyph_of.emplace(next_utf8(font, at), glyph);
        }
    }
}

// A character that the font lacks gives no rows. It is printed as empty braces, which C++ fills
// with zeros, a blank glyph.
std::vector<uint8_t> font_glyph(const Font& font, char32_t character) {
    const auto found = font.glyph_of.find(character);
    if (found == font.glyph_of.end()) return {};
    const auto first = font.bytes.begin() + font.first_glyph + found->second * font.rows;
    return {first, first + font.rows};
}

const std::vector<DrawnGlyph>& drawings_for(const Font& font) {
    static const std::vector<DrawnGlyph> none;
    if (font.width == 8 && font.rows == 8) return DRAWN_8X8;
    if (font.width == 8 && font.rows == 14) return DRAWN_8X14;
    if (font.width == 6 && font.rows == 12) return DRAWN_6X12;
    return none;
}

// Nothing when a drawing is not one row of the cell's width for each of its rows.
std::optional<std::vector<uint8_t>> drawn_glyph(const Font& font, std::string_view art) {
    std::vector<uint8_t> rows;
    // A drawing starts with a newline, so rows of width 8 start at 1, 10 and 19. A newline at the
    // end would start an empty row, and the drawing is refused.
    for (size_t start = 1; start <= art.size(); start += font.width + 1) {
        const std::string_view row = art.substr(start, font.width);
        const size_t end = start + font.width;
        if (row.size() != font.width || (end < art.size() && art[end] != '\n')) return {};
        uint8_t bits = 0;
        // The leftmost dot is the highest bit: "#..#...." gives 0x90.
        for (size_t x = 0; x < row.size(); ++x) bits |= (row[x] == '#' ? 0x80 : 0) >> x;
        rows.push_back(bits);
    }
    if (art.empty() || art[0] != '\n' || rows.size() != font.rows) return {};
    return rows;
}

void print_glyph(const std::vector<uint8_t>& rows) {
    std::printf("    {");
    for (const uint8_t row : rows) std::printf("%d,", row);
    std::printf("},\n");
}

}  // namespace

int main(int argc, char** argv) {
    Font font;
    // `byte` is an int, so that EOF stays distinct from the byte 0xFF.
    for (int byte = 0; (byte = std::getchar()) != EOF;) font.bytes.push_back(byte);
    if (argc != 2 || font.bytes.empty()) return 1;
    if (number(font, 0, 2) == PSF1_MAGIC) {
        read_psf1(font);
    } else {
        read_psf2(font);
    }
    std::vector<std::vector<uint8_t>> glyphs;
    for (const char32_t character : CODE_PAGE_437) glyphs.push_back(font_glyph(font, character));
    // All drawings are checked before anything is printed, so a bad one leaves standard output
    // empty.
    for (const DrawnGlyph& drawn : drawings_for(font)) {
        const auto rows = drawn_glyph(font, drawn.rows);
        if (!rows) {
            std::fprintf(stderr, "The drawing of %#x doesn't fit a %zux%zu cell.\n", drawn.code,
                         font.width, font.rows);
            return 1;
        }
        glyphs[drawn.code] = *rows;
    }
    std::printf("#include \"platform/fonts.h\"\nconst Font<%zu> %s = {{\n", font.rows, argv[1]);
    for (const auto& rows : glyphs) print_glyph(rows);
    std::printf("}};\n");
}
