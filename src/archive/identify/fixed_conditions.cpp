/*
 * Sorts conditions that are plain numbers into always true and never true by looking at their
 * characters, without converting them.
 */
#include "archive/identify/fixed_conditions.h"

#include <algorithm>

namespace {

// Digits, with at most one point among them.
bool is_number(std::string_view condition) {
    return !condition.empty() && std::ranges::count(condition, '.') <= 1 &&
           std::ranges::all_of(condition,
                               [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
}

// One digit from 1 to 9 makes the number nonzero: "0.05" always holds and "0.00" never does. Text
// that isn't a number, such as "-1", is neither.
bool has_digit_above_zero(std::string_view condition) {
    return condition.find_first_of("123456789") != std::string_view::npos;
}

}  // namespace

bool condition_always_holds(std::string_view condition) {
    return is_number(condition) && has_digit_above_zero(condition);
}

bool condition_never_holds(std::string_view condition) {
    return is_number(condition) && !has_digit_above_zero(condition);
}
