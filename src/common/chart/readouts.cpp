/*
 * Draws the numbers beside the charts, each with a flag for its limits, and the marks that compare
 * the two sides. Each Readout remembers in shown what was drawn last, and the drawing functions
 * return early when that hasn't changed. vga_draw_balance_marks() compares the shown values, so it
 * has to come after both sides' readouts.
 */
#include "common/chart/readouts.h"

#include <algorithm>
#include <string>
#include <utility>

#include "common/records/test_data.h"
#include "common/ui/big_glyphs.h"

namespace {

constexpr ColorPair ALARM_COLORS = {LIGHT_MAGENTA, BLUE};
constexpr ColorPair BALANCED_COLORS = {LIGHT_GREEN, BLUE};
constexpr BySide<Place> BALANCE_MARKS = {{219, 21}, {219, 62}};
// The number takes 14 rows, which leaves two free above the flag.
constexpr int FLAG_ROW_OFFSET = 16;
constexpr size_t CELLS = 3;
constexpr int BIG_GLYPH_ROWS = 27;
constexpr int BIG_GLYPH_BYTES = 3;

// The sides count as uneven when they differ by more than 39/256 of the lower one, about 15 %,
// to the nearer whole.
constexpr int UNEVEN_TIMES = 39;
constexpr int UNEVEN_PER = 256;

// Unsigned, so that a negative value is off the scale too.
bool overflows(const Readout& readout, int value) {
    // -1 becomes 65535 and so lies above any maximum.
    const uint16_t reading = value;
    return reading > static_cast<uint16_t>(readout.maximum) || reading > LARGEST_READING;
}

std::string cells_of(const Readout& readout, int value) {
    if (overflows(readout, value)) return "OVR";
    std::string digits = std::to_string(value);
    // Pads 7 to "  7". With more than three digits the subtraction would wrap round, so the
    // overflow check must come first and LARGEST_READING must stay below 1000.
    return digits.insert(0, CELLS - digits.size(), ' ');
}

std::string_view flag_of(const Readout& readout, int value) {
    if (value > readout.high) return "OVR";
    // The limits themselves raise no flag. Compared unsigned, a negative value isn't under a low
    // limit of 0 or more; its cells already read OVR. The blanks wipe out an earlier flag.
    return static_cast<uint16_t>(value) < static_cast<uint16_t>(readout.low) ? "UND" : "   ";
}

void draw_cells(const Readout& readout, int value, std::string_view flag) {
    const auto [row, column] = readout.place;
    vga_draw_glyphs(overflows(readout, value) ? ALARM_COLORS : CYAN_ON_BLUE, readout.place,
                    cells_of(readout, value), GlyphRows::readout);
    vga_draw_glyphs(ALARM_COLORS, {row + FLAG_ROW_OFFSET, column}, flag, GlyphRows::readout);
}

bool changes(Readout& readout, int value) {
    // Stores the value as well as comparing it, so call it once per drawing. To draw the same
    // value again, shown must be changed first.
    return std::exchange(readout.shown, value) != value;
}

}  // namespace

void vga_draw_readout(Readout& readout, int value) {
    if (changes(readout, value)) draw_cells(readout, value, flag_of(readout, value));
}

void vga_draw_scaled_readout(Readout& readout, int status_value) {
    // shown holds the clamped status value, not the volume, so values beyond the limit all count
    // as the same.
    if (!changes(readout, std::clamp(status_value, 0, SCALED_STATUS_LIMIT))) return;
    const int volume = scaled_status(status_value);
    // Capped for the flag only: with the high limit at LARGEST_READING the cells can read OVR
    // while no flag is raised.
    draw_cells(readout, volume, flag_of(readout, std::min(volume, LARGEST_READING)));
}

void vga_draw_big_readout(Readout& readout, int value) {
    // Big readouts have no flag and stay white even for OVR.
    if (!changes(readout, value)) return;
    vga_set_color(WHITE_ON_BLUE);
    int column = readout.place.column;
    for (const char cell : cells_of(readout, value)) {
        for (int row = 0; row < BIG_GLYPH_ROWS; ++row)
            vga_put(readout.place.row + row, column, big_glyph_row(cell, row, BIG_GLYPH_ROWS));
        column += BIG_GLYPH_BYTES;
    }
}

void vga_draw_balance_marks(const Readout& right, const Readout& left) {
    const auto [lower, higher] = std::minmax(right.shown, left.shown);
    // For a lower side of 100 this is (3900 + 128) / 256 = 15, so 115 is still even and 116 isn't.
    const int tolerance = (lower * UNEVEN_TIMES + UNEVEN_PER / 2) / UNEVEN_PER;
    // Testing lower is enough only while NO_READING sorts below real readings.
    const bool uneven = lower != NO_READING && higher - lower > tolerance;
    // Equal sides pick the left one, but then uneven is false and both marks are drawn as
    // balanced.
    const Side higher_side = left.shown >= right.shown ? SIDE_LEFT : SIDE_RIGHT;
    for (const Side side : SIDES) {
        vga_draw_glyphs(uneven && side == higher_side ? ALARM_COLORS : BALANCED_COLORS,
                        BALANCE_MARKS[side], BALANCE_MARK, GlyphRows::whole);
    }
}
