// Pictures, and lines whose ends, width and colour are formulas.

#include "pagegen/page/elements.h"

namespace {

constexpr uint8_t GRAPHIC_KIND_PICTURE = 0;

// The low byte of the whole part counts as signed before the limits apply. A width of 300 is
// 0x12C, so its low byte gives 44; a width of 200 is 0xC8, which reads as -56 and ends as 1.
int low_byte_within(float value, int low, int high) {
    return std::clamp<int>(static_cast<int8_t>(formula_low_word(value)), low, high);
}

// The formulas may assign variables, so their order counts.
LineRecord compute_line(Page& page, const LineSpec& spec) {
    // Width and colour come before the coordinates. The braces below then evaluate x1, y1, x2 and
    // y2 in the order written, so each formula sees what the earlier ones assigned.
    const int width = low_byte_within(page_eval(page, spec.width), 1, LINE_MAX_WIDTH);
    const int colour = low_byte_within(page_eval(page, spec.colour), REPORT_WHITE, REPORT_BLACK);
    return {.x1 = formula_low_word(page_eval(page, spec.x1)),
            .y1 = formula_low_word(page_eval(page, spec.y1)),
            .x2 = formula_low_word(page_eval(page, spec.x2)),
            .y2 = formula_low_word(page_eval(page, spec.y2)),
            .clip = spec.clip,
            .attr = static_cast<uint8_t>(width << LINE_WIDTH_SHIFT | colour),
            .end_markers = spec.end_markers};
}

}  // namespace

bool page_graphic(Page& page, const GraphicRecord& record) {
    // A hidden record succeeds whatever its kind. The kind is checked only once the condition
    // holds.
    if (!page_condition_holds(page, record.graphic_condition)) return true;
    return record.graphic_kind == GRAPHIC_KIND_PICTURE &&
           page_add_graphic(page, {.x = record.place_x,
                                   .y = record.place_y,
                                   .file_name = record.graphic_name.view(),
                                   .mirror = record.graphic_mirror,
                                   .mirror_x = record.graphic_mirror_x,
                                   .area = record.area});
}

bool page_lines(Page& page, const LinesRecord& record) {
    if (!page_condition_holds(page, record.lines_condition)) return true;
    for (const LineSpec& spec : record.lines) {
        // An empty x1 marks an unused entry, and none of its other formulas run.
        if (!spec.x1.empty() && !page_add_line(page, compute_line(page, spec))) return false;
    }
    return true;
}
