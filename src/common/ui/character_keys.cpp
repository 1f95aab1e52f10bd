/*
 * Lays out four staggered rows of character keys and a space bar, and appends them to a screen's
 * own buttons to make one terminated table.
 */
#include "common/ui/character_keys.h"

#include <array>
#include <string_view>

#include "common/ui/drawing.h"

namespace {

constexpr int KEY_SIZE = 50;
constexpr int KEY_PITCH = 53;
constexpr int FIRST_ROW_Y = 56;

struct KeyRow {
    int x;
    std::string_view characters;
};

constexpr std::array<KeyRow, 4> ROWS = {
    {{3, "1234567890-/"}, {28, "QWERTYUIOP@"}, {3, "#ASDFGHJKL*&"}, {28, ">ZXCVBNM.,'"}}};

// Each character as a text of its own.
constexpr auto LABELS = [] {
    std::array<std::array<char, 2>, 128> labels{};
    for (size_t c = 0; c < labels.size(); ++c) labels[c][0] = static_cast<char>(c);
    return labels;
}();

}  // namespace

std::vector<ButtonRecord> with_character_keys(std::initializer_list<ButtonRecord> buttons,
                                              int offset_y) {
    std::vector<ButtonRecord> table = buttons;
    int y = FIRST_ROW_Y + offset_y;
    for (auto [x, characters] : ROWS) {
        for (const char c : characters) {
            table.push_back(button(LABELS[c].data(), rect(x, y, x + KEY_SIZE, y + KEY_SIZE), 0, c));
            // `x` is a copy, so ROWS keeps its start. Twelve keys from x 3 put the last at 3 + 11
            // * 53 = 586, ending at 636.
            x += KEY_PITCH;
        }
        y += KEY_PITCH;
    }
    table.push_back(button("SPACE", rect(260, y, 380, y + KEY_SIZE), 0, ' '));
    table.push_back(END_OF_BUTTONS);
    return table;
}
