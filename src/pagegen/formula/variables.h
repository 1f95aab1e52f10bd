// The variables of one page: those that the tests fill, and those that formulas assign.
#pragma once

#include <optional>
#include <vector>

#include "common/records/fields.h"

constexpr size_t FORMULA_NAME_MAX = 10;  // longer names are cut
constexpr size_t FORMULA_BUILTINS = 222;
constexpr size_t FORMULA_USER_VARS = 400;

struct FormulaVar {
    Text<FORMULA_NAME_MAX + 1> name;
    float value = 0;
};

struct FormulaVariables {
    std::vector<FormulaVar> builtins;
    std::vector<FormulaVar> user;  // they hide the built-ins of the same name
};

// The variables as a page starts: "p" is pi, "e" is e, and every reading is -1.
FormulaVariables formula_reset();

// The name may be in any case. One that is not built in changes nothing.
void formula_set_builtin(FormulaVariables& variables, std::string_view name, float value);

// These take lower-case names. An assignment that finds the table full is dropped.
std::optional<float> formula_lookup(const FormulaVariables& variables, std::string_view name);
void formula_assign(FormulaVariables& variables, std::string_view name, float value);
void formula_unassign(FormulaVariables& variables, std::string_view name);
