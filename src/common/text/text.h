// Small things done to texts.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// printf into a string. The format is always one of the station's own.
[[gnu::format(printf, 1, 2)]] std::string text_printf(const char* format, ...);

// The number a text starts with, after blanks and a sign; 0 when there is none. Saturates.
int32_t leading_number(std::string_view text, int radix = 10);

std::string text_lower(std::string_view text);

// Without the trailing blanks, but never without the first character.
std::string_view text_trim_right(std::string_view text);
std::string_view text_trim_left(std::string_view text);
