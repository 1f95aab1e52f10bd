// Applying a protocol's format to a value or a text. A format comes out of a file, so printf only
// ever sees the first conversion that fits the argument; any other is copied as it stands.
#pragma once

#include <string>
#include <string_view>

// More than any line of the page can show.
constexpr size_t FORMATTED_TEXT_MAX = 255;

// A format whose first conversion is %t shows a value of seconds as minutes and seconds.
std::string format_value(std::string_view format, double value);

std::string format_text(std::string_view format, std::string_view text);
