#include "archive/identify/formatted_texts.h"

#include <optional>

#include "archive/identify/archived_report.h"
#include "archive/identify/fixed_formulas.h"
#include "common/text/formats.h"

namespace {

// Stands for the text that the format is applied to; no format or text of the page holds it.
constexpr char ARGUMENT_MARK = '\x1F';

std::string_view without_trailing_blanks(std::string_view text) {
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string_view without_leading_blanks(std::string_view text) {
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

// Where the format shows the text it is applied to: none when it doesn't. A width pads the text
// with blanks that a longer one doesn't have, so those aren't asked for.
std::optional<std::pair<std::string, std::string>> around_the_argument(std::string_view format) {
    const std::string marked = format_text(format, std::string_view(&ARGUMENT_MARK, 1));
    const size_t at = marked.find(ARGUMENT_MARK);
    if (at == std::string::npos) return std::nullopt;
    const std::string_view before = without_trailing_blanks(std::string_view(marked).substr(0, at));
    const std::string_view after = without_leading_blanks(std::string_view(marked).substr(at + 1));
    return std::pair(std::string(before), std::string(after));
}

bool fits_around(const std::pair<std::string, std::string>& around, std::string_view text) {
    const auto& [before, after] = around;
    if (!text.starts_with(before)) return false;
    // The end of a text as long as this may not have been read.
    return text.size() >= TEXT_ITEM_LONGEST ||
           (text.size() >= before.size() + after.size() && text.ends_with(after));
}

}  // namespace

bool literal_text_fits(const TextRecord& field, std::string_view text) {
    const std::string_view literal = field.text_value.view().substr(0, TEXT_LITERAL_MAX);
    const std::string_view format = text_format_of(field);
    if (literal.starts_with(text) || format_text(format, literal).starts_with(text)) return true;
    if ((field.text_import & TEXT_IMPORT_RECORD_MASK) == 0) return false;
    const auto around = around_the_argument(format);
    return around && fits_around(*around, text);
}

bool value_text_fits(const TextRecord& field, std::string_view text) {
    const auto value = formula_constant(field.text_value.view());
    return !value || format_value(text_format_of(field), *value).starts_with(text);
}

bool formatted_text_fits(std::string_view format, std::string_view text) {
    if (format.empty()) return true;
    const auto around = around_the_argument(format);
    return around ? fits_around(*around, text) : format_text(format, "").starts_with(text);
}
