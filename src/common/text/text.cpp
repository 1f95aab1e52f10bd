/*
 * Formats, parses, lowers and trims short texts. The trimming functions return views into the
 * caller's text, which must outlive them.
 */
#include "common/text/text.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

std::string text_printf(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    // The first pass only measures. It uses up the argument list, so the second pass has to start
    // it again.
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);

    // A formatting error gives a negative length and so an empty string.
    std::string text(std::max(length, 0), '\0');
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

int32_t leading_number(std::string_view text, int radix) {
    // strtoll needs a terminated string, and saturates by itself before the clamp narrows the
    // result.
    const long long number = std::strtoll(std::string(text).c_str(), nullptr, radix);
    return std::clamp<long long>(number, INT32_MIN, INT32_MAX);
}

std::string text_lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return lower;
}

std::string_view text_trim_right(std::string_view text) {
    while (text.size() > 1 && text.back() == ' ') text.remove_suffix(1);
    return text;
}

std::string_view text_trim_left(std::string_view text) {
    // For a text of blanks alone the search finds nothing, and the size as start gives an empty
    // view.
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}
