/*
 * Splits a format into single characters and conversions, and puts the argument into the first
 * conversion that accepts it. Both public functions hand apply_format a converter that either
 * prints the argument or declines the conversion. print never passes on the file's own text: it
 * rebuilds the conversion from parsed flags, sizes and one letter. Times take a separate path in
 * format_value, since printf has no conversion for them.
 */
#include "common/text/formats.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "common/text/text.h"

namespace {

constexpr std::string_view FLAGS = "-+ #0";
constexpr std::string_view DIGITS = "0123456789";
// Holds "*" and the length letters too, so that a conversion with them is taken as one piece and
// can be declined whole.
constexpr std::string_view BEFORE_THE_LETTER = "-+ #0123456789.*hlL";

// A width or precision beyond this only adds to what is cut off anyway.
constexpr int LARGEST_FIELD = 4 * FORMATTED_TEXT_MAX;
constexpr int NO_PRECISION = -1;

constexpr int SECONDS_PER_MINUTE = 60;
constexpr int MINUTES_TOO_MANY = 100;

// What a time below ten minutes starts with, by the number between the % and the t.
enum TimePadding { TIME_PAD_BLANK = 1, TIME_PAD_NONE = 2 };

struct Conversion {
    std::string flags;
    int width = 0;
    int precision = NO_PRECISION;
    // A view into the format, which has to outlive the conversion.
    std::string_view type;  // all that follows the precision
};

std::string_view take_run(std::string_view& text, std::string_view characters) {
    const std::string_view run = text.substr(0, text.find_first_not_of(characters));
    text.remove_prefix(run.size());
    return run;
}

// Without digits this is 0, so "%.f" means precision 0, as in printf.
int take_field_size(std::string_view& text) {
    return std::min(leading_number(take_run(text, DIGITS)), LARGEST_FIELD);
}

// Of the text after a "%".
Conversion parse_conversion(std::string_view text) {
    Conversion conversion{.flags = std::string(take_run(text, FLAGS))};
    conversion.width = take_field_size(text);
    if (text.starts_with('.')) {
        text.remove_prefix(1);
        conversion.precision = take_field_size(text);
    }
    conversion.type = text;
    return conversion;
}

// The next character, or the next conversion from its "%" to its letter.
std::string_view first_piece(std::string_view format) {
    if (format[0] != '%') return format.substr(0, 1);
    // "%%" ends at its second "%". A conversion cut off by the end of the format takes all that is
    // left.
    const size_t letter = std::min(format.find_first_not_of(BEFORE_THE_LETTER, 1), format.size());
    return format.substr(0, letter + 1);
}

// Gives none for a conversion that doesn't fit its argument.
using Converter = std::function<std::optional<std::string>(const Conversion&)>;

std::string apply_format(std::string_view format, const Converter& convert) {
    std::string text;
    bool argument_used = false;
    while (!format.empty()) {
        const std::string_view piece = first_piece(format);
        format.remove_prefix(piece.size());
        std::optional<std::string> converted;
        if (piece[0] == '%' && !argument_used)
            converted = convert(parse_conversion(piece.substr(1)));
        // Only a successful conversion uses up the argument; after a declined one the next still
        // gets its chance.
        argument_used = argument_used || converted;
        // A declined or later conversion is copied as text, except that "%%" becomes "%".
        text += converted.value_or(std::string(piece == "%%" ? "%" : piece));
    }
    return text.substr(0, FORMATTED_TEXT_MAX);
}

template <class Argument>
std::string print(const Conversion& conversion, Argument argument) {
    // Width and precision go in as arguments, and printf takes a negative precision as none given.
    // Keeping just the last letter turns "%6.1lf" into "%*.*f" with 6 and 1.
    const std::string checked = '%' + conversion.flags + "*.*" + conversion.type.back();
    return text_printf(checked.c_str(), conversion.width, conversion.precision, argument);
}

// Accepts one floating-point letter with at most one "l" before it. A "*" left in the type fails
// here, so printf never looks for an argument that isn't there.
bool is_for_value(std::string_view type) {
    if (type.starts_with('l')) type.remove_prefix(1);
    return type.size() == 1 && type.find_first_of("eEfgG") == 0;
}

bool is_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Stars stand for a time that can't be shown.
std::string time_text(double value, int padding) {
    // Values between -1 and 0 truncate to 00:00, and 5999 still fits as 99:59. A NaN fails both
    // comparisons and gets stars.
    const bool fits = value > -1 && value < MINUTES_TOO_MANY * SECONDS_PER_MINUTE;
    const int seconds = fits ? static_cast<int>(value) : 0;
    std::string text =
        fits ? text_printf("%02d:%02d", seconds / SECONDS_PER_MINUTE, seconds % SECONDS_PER_MINUTE)
             : "**:**";
    // 545 seconds become "09:05", " 9:05" or "9:05" by padding; from ten minutes on nothing is
    // stripped. Stars are padded too, which keeps their width in step with short times.
    if (fits && text[0] != '0') return text;
    if (padding == TIME_PAD_BLANK) text[0] = ' ';
    if (padding == TIME_PAD_NONE) text.erase(0, 1);
    return text;
}

}  // namespace

std::string format_value(std::string_view format, double value) {
    const std::string before(format.substr(0, format.find('%')));
    const auto percent = format.begin() + before.size();
    const auto letter = std::find_if(percent, format.end(), is_letter);
    // Without a letter after the "%" there is nothing to convert, and the text from the "%" on is
    // dropped.
    if (letter == format.end()) return before;
    if (*letter == 't' || *letter == 'T') {
        return before + time_text(value, leading_number({percent + 1, letter})) +
               std::string(letter + 1, format.end());
    }
    return apply_format(format, [&](const Conversion& conversion) -> std::optional<std::string> {
        if (!is_for_value(conversion.type)) return std::nullopt;
        return print(conversion, value);
    });
}

std::string format_text(std::string_view format, std::string_view text) {
    return apply_format(format, [&](const Conversion& conversion) -> std::optional<std::string> {
        if (conversion.type != "s") return std::nullopt;
        // The copy supplies the terminating zero that a view may lack, and lives until print
        // returns.
        return print(conversion, std::string(text).c_str());
    });
}
