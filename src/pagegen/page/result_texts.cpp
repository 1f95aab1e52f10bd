// Notes and heat scans: tests whose result is one text.

#include "common/text/formats.h"
#include "pagegen/page/elements.h"
#include "pagegen/page/test_times.h"

namespace {

constexpr size_t HEAT_READING_LENGTH = 6;

}  // namespace

bool page_note_text(Page& page, const NoteRecord& record, const TestDataRecord& test) {
    // The first note or timer fixes where stacking starts, even if it shows nothing. If that first
    // note is itself stacked, it lands one STACK_STEP below its own place.
    if (page.last_text_y < 0) page.last_text_y = record.place_y;
    const int mode = record.note_flags & NOTE_MODE_MASK;
    if (mode == NOTE_MODE_INVALID) return false;

    const std::string text = test.result_text.str();
    const bool labelled =
        mode == NOTE_LABEL_ALWAYS || (mode == NOTE_LABEL_WITH_DATA && !text.empty());
    const std::string_view label = labelled ? record.note_label.view() : "";
    // A note with nothing to show leaves last_text_y alone, so the stack gets no gap.
    if (label.empty() && text.empty()) return true;

    const bool stacked = (record.note_flags & NOTE_STACKED) != 0;
    page.last_text_y = stacked ? page.last_text_y + STACK_STEP : int{record.place_y};
    const auto place = [&](int x, uint8_t attr, std::string_view part) {
        return part.empty() || page_add_text(page, std::max(x, 0), page.last_text_y, attr, part);
    };
    // The label ends where the text begins, going by a fixed width per character. Near the left
    // edge its start is held at 0.
    const int label_width = label.size() * NOTE_LABEL_CHAR_WIDTH;
    return place(record.place_x - label_width, record.note_label_attr, label) &&
           place(record.place_x, record.note_text_attr, text);
}

bool page_heat_text(Page& page, const HeatRecord& record, const TestDataRecord& test) {
    // Without a result the assignment is empty, which frees the variable.
    const std::string result(test.result_text.view());
    formula_eval(page.variables, "TM=" + result.substr(0, HEAT_READING_LENGTH));
    page_eval(page, record.heat_formula_1);
    // The first formula has already run, so only the second can count on "ti" being this test's
    // time.
    formula_assign(page.variables, "ti", page_seconds_to(page, test.capture_time));
    page_eval(page, record.heat_formula_2);
    // The formulas have run by here, so later records see their assignments even when no text is
    // shown.
    if ((record.heat_flags & HEAT_NO_TEXT) != 0 || result.empty()) return true;

    const uint8_t attr = page_coloured_attr(page, record.heat_attr, record.heat_colour);
    const std::string text = format_text(record.heat_format.view(), result);
    // Unless left-aligned, the text ends at place_x: with a place of 300 and a width of 80 it
    // starts at 220.
    const int shift = (record.heat_flags & HEAT_LEFT_ALIGNED) != 0 ? 0 : text_width(text, attr);
    return page_add_text(page, std::max(record.place_x - shift, 0), record.place_y, attr, text);
}
