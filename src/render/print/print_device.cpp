/*
 * Describes the printer to the row renderer: page dots map one to one, and texts are handed on
 * instead of being drawn as dots.
 */
#include "render/print/print_device.h"

#include "render/print/end_markers.h"

namespace {

constexpr ColourTable PRINT_COLOR_TABLE = {0, 2, 4, 6, 8, 10, 12, PRINT_INK};
constexpr std::array PICTURE_COLUMNS = {0};

// Texts are set by the printer, in its own fonts.
ObjectState prow_emit_text(PageText& text, Row& row) {
    row.texts.push_back(text);
    // Finished at once, so the text is listed in one row only and sent once.
    return ObjectState::finished;
}

void prow_add_text(DrawList& list, const PageText& text) {
    // A text at y 100 is listed at row 87, matching a raster that starts 13 rows early.
    list.add(text.y - PRINT_LEAD_ROWS, text, prow_emit_text);
}

}  // namespace

// Initialised at compile time, so the marker table is only referred to here; its bytes aren't
// read.
constinit const Device PRINT_DEVICE = {.across = {1, 1},
                                       .down = {1, 1},
                                       .colours = PRINT_COLOR_TABLE,
                                       .markers = {PRINT_MARKER_SIZE, END_MARKER_GLYPHS_23},
                                       .picture_columns = PICTURE_COLUMNS,
                                       .picture_row_steps = {1, 1},
                                       .add_waveform = prow_add_waveform,
                                       .add_text = prow_add_text,
                                       .add_line = prow_add_line};
