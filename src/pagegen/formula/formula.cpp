// A recursive descent that computes as it reads. Protocols in the field rely on what it makes of
// malformed text, and that follows from two habits: each rule stores into a value of its caller's,
// which a missing operand leaves as it was; and a closing parenthesis is skipped, never checked.

#include "pagegen/formula/formula.h"

#include "common/text/text.h"
#include "pagegen/formula/lexer.h"

namespace {

// Further arguments are read and evaluated, then dropped.
constexpr size_t FORMULA_MAX_ARGS = 10;

// From the loosest binding to the tightest.
enum Level : uint8_t {
    LEVEL_OR,
    LEVEL_AND,
    LEVEL_BIT_OR,
    LEVEL_BIT_AND,
    LEVEL_EQUALITY,
    LEVEL_RELATION,
    LEVEL_SUM,
    LEVEL_PRODUCT,
    // Has no row in OPERATORS. read_level goes up one level at a time and ends its recursion here,
    // so this has to stay last.
    LEVEL_POWER,
};

struct Operator {
    Level level;
    std::string_view sign;
    double (*apply)(double a, double b);
};

// A sign of two characters comes before the sign that it begins with.
constexpr Operator OPERATORS[] = {
    {LEVEL_OR, "||",
     [](double a, double b) -> double { return !formula_is_zero(a) || !formula_is_zero(b); }},
    {LEVEL_AND, "&&",
     [](double a, double b) -> double { return !formula_is_zero(a) && !formula_is_zero(b); }},
    {LEVEL_BIT_OR, "|",
     [](double a, double b) -> double { return formula_low_word(a) | formula_low_word(b); }},
    {LEVEL_BIT_AND, "&",
     [](double a, double b) -> double { return formula_low_word(a) & formula_low_word(b); }},
    {LEVEL_EQUALITY, "==", [](double a, double b) -> double { return formula_is_zero(a - b); }},
    {LEVEL_EQUALITY,
     "!=", [](double a, double b) -> double { return std::abs(a - b) > FORMULA_EPSILON; }},
    {LEVEL_RELATION, "<=", [](double a, double b) -> double { return a - b < FORMULA_EPSILON; }},
    {LEVEL_RELATION, ">=", [](double a, double b) -> double { return b - a < FORMULA_EPSILON; }},
    {LEVEL_RELATION, "<", [](double a, double b) -> double { return b - a > FORMULA_EPSILON; }},
    {LEVEL_RELATION, ">", [](double a, double b) -> double { return a - b > FORMULA_EPSILON; }},
    {LEVEL_SUM, "+", [](double a, double b) { return a + b; }},
    {LEVEL_SUM, "-", [](double a, double b) { return a - b; }},
    {LEVEL_PRODUCT, "*", [](double a, double b) { return a * b; }},
    {LEVEL_PRODUCT, "/", [](double a, double b) { return formula_is_zero(b) ? 0 : a / b; }},
    {LEVEL_PRODUCT, "%",
     [](double a, double b) { return formula_is_zero(b) ? 0 : std::fmod(a, b); }},
};

struct Function {
    std::string_view name;
    double (*apply)(double x);
};

constexpr Function FUNCTIONS[] = {
    {"exp", [](double x) { return std::exp(x); }},
    {"log", [](double x) { return std::log(x); }},
    {"log10", [](double x) { return std::log10(x); }},
    {"sqrt", [](double x) { return std::sqrt(x); }},
    {"floor", [](double x) { return std::floor(x); }},
    {"ceil", [](double x) { return std::ceil(x); }},
    {"abs", [](double x) { return std::abs(x); }},
    {"sin", [](double x) { return std::sin(x); }},
    {"cos", [](double x) { return std::cos(x); }},
    {"tan", [](double x) { return std::tan(x); }},
};

// Of two values that are as good as equal, both take the later.
float formula_min(std::span<const float> values) {
    // There is a first value even for "min()", because read_argument_list adds one before it
    // reads.
    double least = values.front();
    for (const float value : values) least = value - least < FORMULA_EPSILON ? value : least;
    return least;
}

float formula_max(std::span<const float> values) {
    double most = values.front();
    for (const float value : values) most = most - value < FORMULA_EPSILON ? value : most;
    return most;
}

struct Parser : Lexer {
    FormulaVariables& variables;
};

// Declared early because parentheses and arguments hold whole statements, assignments included:
// "(a=2)*3" sets a and gives 6.
void formula_statement(Parser& parser, float& value);

// Moves past the "(" or "," and reads one argument; true when another follows.
bool read_argument(Parser& parser, float& value) {
    formula_next_token(parser);
    // An empty argument is 0, so "max(,5)" compares 0 with 5.
    if (parser.at(',') || parser.at(')')) {
        value = 0;
    } else {
        formula_statement(parser, value);
    }
    if (parser.at(',')) return true;
    formula_next_token(parser);
    return false;
}

float read_last_argument(Parser& parser) {
    // One variable serves all the arguments in turn, so the last one counts: "sqrt(4,9)" is 3.
    float argument = 0;
    while (read_argument(parser, argument)) continue;
    return argument;
}

std::vector<float> read_argument_list(Parser& parser) {
    // Each argument starts from a 0 of its own, so one without an operand doesn't inherit the
    // value before it, as it would in read_last_argument.
    std::vector<float> arguments;
    while (read_argument(parser, arguments.emplace_back())) continue;
    // Cut only after reading, so that the parser has passed the whole list.
    arguments.resize(std::min(arguments.size(), FORMULA_MAX_ARGS));
    return arguments;
}

// An unknown function leaves its "(" unread, and the expression ends there.
float read_call(Parser& parser, std::string_view name) {
    if (name == "min") return formula_min(read_argument_list(parser));
    if (name == "max") return formula_max(read_argument_list(parser));
    for (const Function& function : FUNCTIONS) {
        if (name == function.name) return function.apply(read_last_argument(parser));
    }
    // The "(" is no operator, so nothing after it is read: "foo(3)+1" is 0.
    return 0;
}

void read_primary(Parser& parser, float& value) {
    // Keeps the current token while the parser moves on. That token is used up even when it is no
    // operand, and the value then stays as it was.
    const Lexer first = parser;
    formula_next_token(parser);
    if (first.at('(')) {
        // An empty pair is skipped and the statement behind it read instead: "()5" is 5.
        if (parser.at(')')) formula_next_token(parser);
        formula_statement(parser, value);
        formula_next_token(parser);
    } else if (first.kind == TokenKind::number) {
        value = formula_number(first.token);
    } else if (first.kind == TokenKind::name) {
        // The lexer has already dropped blanks after the name, so "sqrt (9)" is a call too. An
        // unknown variable counts as 0.
        value = first.rest.starts_with('(')
                    ? read_call(parser, first.token)
                    : formula_lookup(parser.variables, first.token).value_or(0);
    }
}

void read_unary(Parser& parser, float& value) {
    const bool negates = parser.at('-');
    // A "!" with "=" behind it belongs to the operator "!=" and denies nothing.
    const bool denies = parser.at('!') && !parser.rest.starts_with('=');
    if (negates || denies || parser.at('+')) formula_next_token(parser);
    read_primary(parser, value);
    if (negates) value = -value;
    if (denies) value = formula_is_zero(value);
}

// Powers don't chain: a second "^" ends the expression.
void read_power(Parser& parser, float& value) {
    // The sign is applied to the base before the power: "-2^2" is 4.
    read_unary(parser, value);
    if (!parser.at('^')) return;
    formula_next_token(parser);
    // A missing exponent stays 0, so "5^" is 1.
    float exponent = 0;
    read_unary(parser, exponent);
    value = std::pow(double{value}, double{exponent});
}

// Only looks and consumes nothing. The lexer yields single delimiters, so the second character is
// sought in the rest, where blanks are gone: "< =" counts as "<=".
const Operator* current_operator(const Lexer& lexer) {
    for (const Operator& candidate : OPERATORS) {
        if (lexer.at(candidate.sign[0]) && lexer.rest.starts_with(candidate.sign.substr(1))) {
            return &candidate;
        }
    }
    return nullptr;
}

// Reads a run of operators of one level from left to right, so "10-4-3" is 3. Operands come from
// the next tighter level.
void read_level(Parser& parser, int level, float& value) {
    if (level == LEVEL_POWER) return read_power(parser, value);
    read_level(parser, level + 1, value);
    float right = 0;  // outside the loop: "1 + 2 +" adds the 2 again
    while (const Operator* found = current_operator(parser)) {
        // Tighter operators were consumed by the call for the operand, so this one is looser and
        // is left to a caller: in "1*2+3" the product stops at "+".
        if (found->level != level) break;
        // One token for each character of the sign.
        for (size_t i = 0; i < found->sign.size(); ++i) formula_next_token(parser);
        // The right side is read whatever the left one is: "0&&(a=1)" still assigns a.
        read_level(parser, level + 1, right);
        value = found->apply(value, right);
    }
}

void formula_statement(Parser& parser, float& value) {
    // "a=1" assigns, while "a==1" is a comparison.
    const bool assigns = parser.kind == TokenKind::name && parser.rest.starts_with('=') &&
                         !parser.rest.starts_with("==");
    if (!assigns) return read_level(parser, LEVEL_OR, value);

    // A view into the lowered text of formula_eval, so it stays valid while the parser moves on.
    const std::string_view name = parser.token;
    parser.rest.remove_prefix(1);
    formula_next_token(parser);
    // "a=" with nothing behind it removes the variable and leaves the value as it was.
    if (parser.kind == TokenKind::end) return formula_unassign(parser.variables, name);
    // The right side is an expression and no statement: "a=b=3" gives a the value of b and stops
    // at the second "=".
    read_level(parser, LEVEL_OR, value);
    formula_assign(parser.variables, name, value);
}

}  // namespace

float formula_eval(FormulaVariables& variables, std::string_view text) {
    // Has to outlive the parser, whose tokens are views into it. Function names are matched in
    // lower case, and the lexer knows no capitals.
    const std::string lower = text_lower(text);
    Parser parser{{.rest = lower}, variables};
    // The rules look at the current token, so the first must be loaded before any of them runs.
    formula_next_token(parser);
    float value = 0;
    formula_statement(parser, value);
    return value;
}
