// Formulas of a text field that are a plain number, whose value every page shares.
#pragma once

#include <optional>
#include <string_view>

// Digits, with at most one point among them, at the precision with which formulas are worked out.
std::optional<float> formula_constant(std::string_view formula);

// A number that isn't zero: the text is on every page.
bool condition_always_holds(std::string_view condition);

// A number that is zero: the text is on no page. An empty condition is zero too, yet a page whose
// text stands where such a field would place it is still taken as the field's.
bool condition_never_holds(std::string_view condition);
