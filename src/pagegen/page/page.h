// The report page while it is built. Channels and values go into the header; texts, pictures and
// lines collect in scratch files until the report is put together.
#pragma once

#include "common/records/report_file.h"
#include "pagegen/formula/formula.h"
#include "platform/files.h"

struct PageScratchFiles {
    File text_index;
    File text_pool;
    File graphic_index;
    File lines;
};

struct Page {
    ReportHeader header;
    PageScratchFiles scratch;
    FormulaVariables variables = formula_reset();
    uint32_t exam_time = 0;  // 0: not known
    size_t label_pool_length = 0;
    uint16_t line_count = 0;
    int16_t last_text_y = -1;  // of the last note or timer line; the next may be stacked below it
};

// All of these are false when a scratch file can't be made or written.
bool page_create_scratch_files(Page& page);
bool page_add_text(Page& page, int x, int y, uint8_t attr, std::string_view text);
bool page_add_graphic(Page& page, const GraphicIndexEntry& graphic);
bool page_add_line(Page& page, const LineRecord& line);

// Gives the title's offset in the label pool. What doesn't fit there is cut off.
uint16_t page_add_title(Page& page, std::string_view title);

// Closes the scratch files and gives the whole report file; none when they can't be read back.
std::optional<std::vector<uint8_t>> page_assemble(Page& page);

template <size_t Width>
float page_eval(Page& page, const Text<Width>& formula) {
    return formula_eval(page.variables, formula.view());
}

// An empty condition doesn't hold.
template <size_t Width>
bool page_condition_holds(Page& page, const Text<Width>& condition) {
    return !formula_is_zero(page_eval(page, condition));
}

// A text attribute with the colour that a formula chooses.
template <size_t Width>
uint8_t page_coloured_attr(Page& page, uint8_t attr, const Text<Width>& colour) {
    return attr + (formula_limited(page_eval(page, colour), REPORT_WHITE, REPORT_BLACK)
                   << TEXT_COLOUR_SHIFT);
}
