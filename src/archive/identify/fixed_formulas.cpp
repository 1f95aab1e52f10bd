/*
 * Recognises formulas that are plain numbers and works out their value, on which both condition
 * tests rest. Other text has no value, so both tests answer false for it.
 */
#include "archive/identify/fixed_formulas.h"

#include <algorithm>
#include <charconv>

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// At least one digit is required, which rules out an empty text and a lone point.
bool is_number(std::string_view formula) {
    return std::ranges::any_of(formula, is_digit) && std::ranges::count(formula, '.') <= 1 &&
           std::ranges::all_of(formula, [](char c) { return is_digit(c) || c == '.'; });
}

}  // namespace

std::optional<float> formula_constant(std::string_view formula) {
    if (!is_number(formula)) return std::nullopt;
    double number = 0;
    std::from_chars(formula.data(), formula.data() + formula.size(), number);
    // Parsed as double and then narrowed, so a number too small for a float becomes zero and its
    // condition never holds.
    return static_cast<float>(number);
}

bool condition_always_holds(std::string_view condition) {
    const auto value = formula_constant(condition);
    return value && *value != 0;
}

bool condition_never_holds(std::string_view condition) {
    const auto value = formula_constant(condition);
    return value && *value == 0;
}
