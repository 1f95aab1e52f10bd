// How a level of the study menu looks: five rows of buttons in a frame, and the keys around it.
#pragma once

#include "common/gate/buttons.h"
#include "common/records/menu_tree.h"

constexpr int MENU_ROWS = 5;

enum MenuCode : int16_t {
    BTN_MENU_UP = 200,
    BTN_MENU_DOWN,
    BTN_MENU_PAGE_UP,
    BTN_MENU_PAGE_DOWN,
    BTN_MENU_HOME,
    BTN_MENU_END,
    BTN_MENU_ENTER,
    BTN_MENU_RIGHT,
    BTN_MENU_BACK,
    BTN_MENU_LEFT,
    BTN_MENU_EXIT,
    BTN_MENU_FIRST_ROW,  // the other rows follow
};

struct MenuLevel {
    std::string_view caption;
    std::span<const MenuTreeRecord> children;
    int top = 0;
    int selected = 0;

    int count() const { return children.size(); }
};

// The table points into the labels, so this isn't copied.
struct MenuButtons {
    MenuButtons();
    MenuButtons(const MenuButtons&) = delete;

    std::array<std::string, MENU_ROWS> labels;
    std::vector<ButtonRecord> table;  // the rows come first
};

void menu_draw(const MenuLevel& level, MenuButtons& buttons);

// After a move within the level.
void menu_draw_rows(const MenuLevel& level, MenuButtons& buttons);

void menu_draw_corrupt();
