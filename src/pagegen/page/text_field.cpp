// A line of text: a computed value, or a fixed text that may be joined with imported patient data.

#include "common/text/formats.h"
#include "pagegen/page/elements.h"

namespace {

// The upper bits of text_import are compared with these values, so their order must stay.
enum ImportUse { IMPORT_BEFORE, IMPORT_AFTER, IMPORT_INSTEAD, IMPORT_INSTEAD_UNLESS_EMPTY };

// None when the import's record couldn't be read.
std::optional<std::string> literal_with_import(const TextRecord& record,
                                               const ImportReader& read_import) {
    std::string literal(record.text_value.view());
    const int import_record = record.text_import & TEXT_IMPORT_RECORD_MASK;
    // Record number 0 means no import, and the reader isn't called.
    const ImportedText given = import_record != 0 ? read_import(import_record) : ImportedText();
    if (std::holds_alternative<ImportUnread>(given)) return std::nullopt;
    const std::string* imported = std::get_if<std::string>(&given);
    // Here there was no import at all. An import that exists but is empty goes on to the switch,
    // where IMPORT_INSTEAD gives an empty text and IMPORT_INSTEAD_UNLESS_EMPTY gives the literal.
    if (imported == nullptr) return literal;
    switch (record.text_import >> TEXT_IMPORT_USE_SHIFT) {
    case IMPORT_BEFORE: return *imported + literal;
    case IMPORT_AFTER: return literal + *imported;
    case IMPORT_INSTEAD_UNLESS_EMPTY: return imported->empty() ? literal : *imported;
    default: return *imported;
    }
}

std::optional<std::string> field_text(Page& page, const TextRecord& record,
                                      const ImportReader& read_import) {
    const std::string_view format = text_format_of(record);
    // In a non-zero mode text_value is a formula, and the import plays no part.
    if (record.text_mode != 0) return format_value(format, page_eval(page, record.text_value));
    const std::optional<std::string> literal = literal_with_import(record, read_import);
    if (!literal) return std::nullopt;
    // The limit applies after joining, so a long import placed before the literal can push the
    // literal out.
    return format_text(format, literal->substr(0, TEXT_LITERAL_MAX));
}

// The alignment says which point of the text place_x is. With a place of 300 and a width of 81,
// right gives 219, center 260 and the default 300.
int left_edge(const TextRecord& record, int width) {
    switch (record.text_align) {
    case TextAlign::right: return std::max(record.place_x - width, 0);
    case TextAlign::center: return std::max(record.place_x - width / 2, 0);
    default: return record.place_x;
    }
}

}  // namespace

TextPlaced page_text_field(Page& page, const TextRecord& record, const ImportReader& read_import) {
    // A hidden field counts as placed. Its import isn't read, so an unreadable one doesn't stop
    // the page.
    if (!page_condition_holds(page, record.text_condition)) return TextPlaced::placed;
    // The colour formula runs before the value's formula, which therefore sees its assignments.
    // The width below also needs the finished attribute.
    const uint8_t attr = page_coloured_attr(page, record.text_attr, record.text_colour);
    const std::optional<std::string> text = field_text(page, record, read_import);
    if (!text) return TextPlaced::import_unread;
    const bool added = page_add_text(page, left_edge(record, text_width(*text, attr)),
                                     record.place_y, attr, *text);
    return added ? TextPlaced::placed : TextPlaced::failed;
}
