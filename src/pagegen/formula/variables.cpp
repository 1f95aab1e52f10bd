#include "pagegen/formula/variables.h"

#include <numbers>

#include "common/text/text.h"

namespace {

using Name = decltype(FormulaVar::name);

constexpr float NOT_MEASURED = -1;
constexpr char LAST_CHANNEL = 'l';
constexpr char LAST_SITE = 'z';

// A name for each letter from "a" on.
struct Family {
    const char* prefix;
    char last_letter;
    const char* suffix = "";
};

constexpr Family FAMILIES[] = {
    {"c", LAST_CHANNEL},        // cuff pressure at the cursor
    {"g", LAST_CHANNEL},        // gain
    {"m", LAST_CHANNEL},        // a waveform's first marker
    {"n", LAST_CHANNEL},        // and its second
    {"m", LAST_CHANNEL, "v"},   // the sample at the first
    {"n", LAST_CHANNEL, "v"},   // and at the second
    {"pm", LAST_CHANNEL},       // a two-site pressure's first marker
    {"pn", LAST_CHANNEL},       // and its second
    {"pm", LAST_CHANNEL, "v"},  // the sample at the first
    {"pn", LAST_CHANNEL, "v"},  // and at the second
    {"p", LAST_SITE},           // pressure
    {"s", LAST_CHANNEL},        // chart speed
    {"v", LAST_CHANNEL},        // status value
    {"w", LAST_CHANNEL},        // samples on the page
    {"tp", LAST_SITE},          // seconds into the exam, of a pressure
    {"tw", LAST_CHANNEL},       // and of a waveform
};

template <class Table>
auto find_variable(Table& table, const Name& name) {
    return std::ranges::find_if(
        table, [&](const FormulaVar& variable) { return variable.name.chars == name.chars; });
}

}  // namespace

FormulaVariables formula_reset() {
    FormulaVariables variables;
    variables.builtins.reserve(FORMULA_BUILTINS);
    variables.builtins.push_back({"p", std::numbers::pi_v<float>});
    variables.builtins.push_back({"e", std::numbers::e_v<float>});
    for (const Family& family : FAMILIES) {
        for (char letter = 'a'; letter <= family.last_letter; ++letter) {
            variables.builtins.push_back(
                {std::string(family.prefix) + letter + family.suffix, NOT_MEASURED});
        }
    }
    return variables;
}

void formula_set_builtin(FormulaVariables& variables, std::string_view name, float value) {
    const auto found = find_variable(variables.builtins, text_lower(name));
    if (found != variables.builtins.end()) found->value = value;
}

std::optional<float> formula_lookup(const FormulaVariables& variables, std::string_view name) {
    for (const auto* table : {&variables.user, &variables.builtins}) {
        const auto found = find_variable(*table, name);
        if (found != table->end()) return found->value;
    }
    return std::nullopt;
}

void formula_assign(FormulaVariables& variables, std::string_view name, float value) {
    formula_unassign(variables, name);
    if (variables.user.size() < FORMULA_USER_VARS) variables.user.push_back({name, value});
}

void formula_unassign(FormulaVariables& variables, std::string_view name) {
    const auto found = find_variable(variables.user, name);
    if (found != variables.user.end()) variables.user.erase(found);
}
