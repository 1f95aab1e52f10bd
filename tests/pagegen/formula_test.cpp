/*
 * Evaluates formula texts and compares the results with exact single-precision values. Variables
 * live in the object that formula_reset returns, and formula_eval both reads and changes it, so
 * the order of evaluations matters wherever a text assigns a name. Malformed texts are evaluated
 * like the others and give a value instead of an error.
 */
#include "pagegen/formula/formula.h"

#include <gmock/gmock.h>

namespace {

struct Case {
    const char* text;
    float value;
};

// In order, with one set of variables, and exact to the bit.
void expect_values(std::initializer_list<Case> cases) {
    FormulaVariables variables = formula_reset();
    for (const auto& [text, value] : cases) EXPECT_EQ(formula_eval(variables, text), value) << text;
}

// A sign binds tighter than ^, so -2 ^ 2 is 4, and & and | bind looser than comparisons but
// tighter than &&. Their operands are cut to whole signed 16-bit numbers: 65535 becomes -1 and
// 65541 becomes 5.
TEST(Formula, OperatorsBindInTheirOrder) {
    expect_values(
        {{"2 + 3 * 4 ^ 2", 50}, {"(2 + 3) * 4", 20}, {"10 - 4 - 3", 3},  {"24 / 4 / 2", 3},
         {"-2 ^ 2", 4},         {"2 ^ -1", 0.5},     {"-7 % 2", -1},     {"7.5 % 2", 1.5},
         {"1 + 1 < 3", 1},      {"3 > 2 > 1", 0},    {"2 == 2 < 3", 0},  {"6 & 2 == 2", 0},
         {"4 | 6 & 3", 6},      {"0 && 0 | 1", 0},   {"1 || 0 && 0", 1}, {"!0 + !5 + +1", 2},
         {"1 != 2", 1},         {"2\t> =\t2", 1},    {"5.9 & 3", 1},     {"-1 & 255", 255},
         {"65535 | 0", -1},     {"65541 | 0", 5},    {"10^30 | 1", 1},   {"sqrt(-1) | 2", 2}});
}

TEST(Formula, EveryStepRoundsToSinglePrecision) {
    // Above 2^24, or 16777216, floats are 2 apart. Adding 1 twice is lost each time, but 1 + 1
    // first makes a 2 that counts.
    expect_values({{"16777216 + 1 + 1", 16777216},
                   {"1 + 1 + 16777216", 16777218},
                   {"16777217 - 16777216", 0},
                   {"1 / 3 * 3 - 1", 0},
                   {"p", std::bit_cast<float>(0x40490FDB)},
                   {"E", std::bit_cast<float>(0x402DF854)}});
}

TEST(Formula, ComparisonsAllowForEpsilon) {
    // Epsilon is 2^-23, about 0.00000012, so .0000001 passes for zero, even as a divisor, and
    // .0000002 does not. Between arguments that close, min and max take the later one.
    expect_values({{"0.1 + 0.2 == 0.3", 1},
                   {"7 / 0", 0},
                   {"7 / .0000001", 0},
                   {"7 % .00000001", 0},
                   {"!.0000001", 1},
                   {".0000001 || 0", 0},
                   {".0000001 && 1", 0},
                   {"0 == .0000001", 1},
                   {"0 < .0000001", 0},
                   {".0000001 > 0", 0},
                   {".0000001 <= 0", 1},
                   {"0 >= .0000001", 1},
                   {"0 < .0000002", 1},
                   {"min(0, 2^-24)", 0x1p-24},
                   {"max(2^-24, 0)", 0}});
    // At exactly epsilon no comparison holds.
    expect_values({{"0 == 2^-23", 0},
                   {"0 != 2^-23", 0},
                   {"0 < 2^-23", 0},
                   {"2^-23 > 0", 0},
                   {"2^-23 <= 0", 0},
                   {"0 >= 2^-23", 0},
                   {"1 / 2^-23", 8388608}});
}

TEST(Formula, FunctionsTakeTheirArguments) {
    // A one-argument function uses its last argument, and an empty argument counts as 0. max
    // ignores an eleventh argument but still evaluates it, so x is 11 afterwards.
    expect_values({{"exp(1)", 2.7182817F},
                   {"log(2)", 0.6931472F},
                   {"LOG10 (1000)", 3},
                   {"floor(-1.5)", -2},
                   {"ceil(-1.5) * 2", -2},
                   {"abs(-3)", 3},
                   {"sin(p / 2)", 1},
                   {"cos(p)", -1},
                   {"tan(p / 4)", 1},
                   {"sqrt(9, 16)", 4},
                   {"sqrt(9, )", 0},
                   {"min(4, , 2)", 0},
                   {"min() + 1", 1},
                   {"min(3, max(1, 2), 5)", 2},
                   {"max(1,2,3,4,5,6,7,8,9,10,x=11)", 10},
                   {"x", 11}});
}

TEST(Formula, MalformedTextsHaveValuesToo) {
    // A trailing operator can reuse the last operand: 5 + 3 + adds the 3 again for 11, and 1 + 2 +
    // - adds -2 for 1. Where a closing parenthesis is due, another token is swallowed in its
    // place, so (2 5 * 3 is 6.
    expect_values({{"", 0},
                   {" \t$", 0},
                   {"1.5.2", 1.5},
                   {". + 2", 2},
                   {"3 $ 4", 3},
                   {"3 $+\xFF 4", 7},
                   {"12:34", 12},
                   {"7 % 1e-9", 0},
                   {"2 ^ 3 ^ 2", 8},
                   {"2 ^", 1},
                   {"--3", 0},
                   {"***", 0},
                   {"5 *", 0},
                   {"5 + 3 +", 11},
                   {"2 * 3 * * 4", 18},
                   {"1 + 2 + -", 1},
                   {"1 + 2) * 3", 3},
                   {"2 * (3 + 4", 14},
                   {"(2 5 * 3", 6},
                   {"() 5", 5},
                   {"1 = 1", 1},
                   {"2 ! 3", 2},
                   {"1 = = 2", 0},
                   {"!= 1", 0},
                   {"foo(3) + 1", 0},
                   {"4 + foo(3) + 1", 4},
                   {"sqrt(9, *)", 3},
                   {"min(9, *)", 0},
                   {"sqrt(16 1 + 1", 5}});
}

TEST(Formula, AssignmentsLastUntilTheyAreFreed) {
    // && and || evaluate both sides, so c_1 and d are set and add up to 11. A user's cb hides the
    // built-in until it is freed, when -1 returns. Names count to ten characters, which makes
    // abcdefghijz the same variable as abcdefghijkl.
    expect_values({{"X = 3", 3},
                   {"x * 2", 6},
                   {"x == 4", 0},
                   {"x", 3},
                   {"X =", 0},
                   {"x", 0},
                   {"(a = 2) + a", 4},
                   {"b = a = 9", 2},
                   {"a + b", 4},
                   {"0 && (c_1 = 5)", 0},
                   {"1 || (d = 6)", 1},
                   {"c_1 + d", 11},
                   {"cb = 8", 8},
                   {"cb", 8},
                   {"cb =", 0},
                   {"cb", -1},
                   {"abcdefghijkl = 1", 1},
                   {"abcdefghijz", 1},
                   {"abcdefghi", 0}});
}

TEST(Formula, OnlyKnownNamesAreBuiltIn) {
    // pi and e, then 14 families with a letter for each of the 12 channels (c g m n mv nv pm pn
    // pmv pnv s v w tw) and 2 with a letter for each of the 26 sites (p tp).
    constexpr size_t CONSTANTS = 2;
    constexpr size_t CHANNEL_FAMILIES = 14;
    constexpr size_t CHANNELS = 12;
    constexpr size_t SITE_FAMILIES = 2;
    constexpr size_t SITES = 26;
    FormulaVariables variables = formula_reset();
    EXPECT_EQ(variables.builtins.size(),
              CONSTANTS + CHANNEL_FAMILIES * CHANNELS + SITE_FAMILIES * SITES);
    // A built-in not yet set reads -1, while an unknown name reads 0.
    for (const char* name : {"cl", "gl", "ml", "nl", "mlv", "nlv", "pml", "pnl", "pmlv", "pnlv",
                             "pz", "sl", "vl", "wl", "tpz", "twl"}) {
        EXPECT_EQ(formula_eval(variables, name), -1) << name;
    }
    formula_set_builtin(variables, "pM", 5);
    // Channels end at l, so pmm is no built-in and this call changes nothing. The sum below is 5 +
    // 0, with pm read as site m.
    formula_set_builtin(variables, "pmM", 6);
    EXPECT_EQ(formula_eval(variables, "pm + pmm"), 5);
}

TEST(Formula, AFullTableTakesNoNewName) {
    FormulaVariables variables = formula_reset();
    // The table holds 400 names, so u401 is not stored and reads 0, though u400 can still change.
    // Freeing u1 makes room for it.
    for (int i = 1; i <= 401; ++i) formula_eval(variables, "u" + std::to_string(i) + " = 1");
    formula_eval(variables, "u400 = 2");
    EXPECT_EQ(formula_eval(variables, "u400 * 10 + u401"), 20);
    formula_eval(variables, "u1 =");
    formula_eval(variables, "u401 = 3");
    EXPECT_EQ(formula_eval(variables, "u401"), 3);
}

}  // namespace
