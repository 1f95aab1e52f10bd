#include "exam/screens/study_menu.h"

#include "common/gate/client.h"
#include "exam/screens/study_menu_view.h"

namespace {

constexpr int NO_STUDY = -1;

struct Menu {
    MenuTree tree;
    std::vector<MenuLevel> path;  // from the root down to the level that is shown
    MenuButtons buttons;
};

void open_submenu(Menu& menu, const MenuTreeRecord& submenu) {
    MenuLevel level{submenu.caption.view()};
    // An empty submenu's first child may be any number.
    if (submenu.child_count > 0)
        level.children = std::span(menu.tree).subspan(submenu.first_child, submenu.child_count);
    menu.path.push_back(level);
    menu_draw(level, menu.buttons);
}

void close_submenu(Menu& menu) {
    if (menu.path.size() == 1) return;
    menu.path.pop_back();
    menu_draw(menu.path.back(), menu.buttons);
}

// The window stays full where it can, and follows the selection.
void menu_fit_window(MenuLevel& level) {
    level.selected = std::max(0, std::min(level.selected, level.count() - 1));
    level.top = std::max(0, std::min(level.top, level.count() - MENU_ROWS));
    level.top = std::clamp(level.top, level.selected - MENU_ROWS + 1, level.selected);
}

void move(Menu& menu, int rows, int window_rows = 0) {
    MenuLevel& level = menu.path.back();
    level.selected += rows;
    level.top += window_rows;
    menu_fit_window(level);
    menu_draw_rows(level, menu.buttons);
}

// Opens the selected child if it is a submenu, and else gives its protocol.
std::optional<int> enter(Menu& menu) {
    const MenuLevel& level = menu.path.back();
    if (level.children.empty()) return std::nullopt;
    const MenuTreeRecord& child = level.children[level.selected];
    if (!child.is_submenu()) return leading_number(child.study_file_base.view());
    open_submenu(menu, child);
    return std::nullopt;
}

// A row acts when it is released.
std::optional<int> enter_row(Menu& menu, int event) {
    MenuLevel& level = menu.path.back();
    const int row = released(BTN_MENU_FIRST_ROW) - event;
    if (row < 0 || row >= std::min(MENU_ROWS, level.count())) return std::nullopt;
    level.selected = level.top + row;
    return enter(menu);
}

// The menu's result, once there is one.
std::optional<int> act_on(Menu& menu, int event) {
    switch (event) {
    case BTN_MENU_UP:
    case held(BTN_MENU_UP): move(menu, -1); break;
    case BTN_MENU_DOWN:
    case held(BTN_MENU_DOWN): move(menu, 1); break;
    case BTN_MENU_PAGE_UP: move(menu, -MENU_ROWS, -MENU_ROWS); break;
    case BTN_MENU_PAGE_DOWN: move(menu, MENU_ROWS, MENU_ROWS); break;
    case BTN_MENU_HOME: move(menu, -menu.path.back().count()); break;
    case BTN_MENU_END: move(menu, menu.path.back().count()); break;
    case BTN_MENU_ENTER: return enter(menu);
    case BTN_MENU_RIGHT: enter(menu); break;
    case BTN_MENU_BACK:
        if (menu.path.size() == 1) return NO_STUDY;
        [[fallthrough]];
    case BTN_MENU_LEFT: close_submenu(menu); break;
    case BTN_MENU_EXIT: return NO_STUDY;
    default: return enter_row(menu, event);
    }
    return std::nullopt;
}

}  // namespace

int menu_choose_study() {
    Menu menu;
    const ButtonRecord* buttons = menu.buttons.table.data();
    std::optional<int> result;
    if (std::optional<MenuTree> tree = menu_tree_load()) {
        menu.tree = std::move(*tree);
        open_submenu(menu, menu.tree.front());
        while (!result) result = act_on(menu, svc_poll_input(buttons));
    } else {
        menu_draw_corrupt();
        while (svc_poll_input_text(buttons) == EVT_NONE) {
        }
    }
    svc_wait_release(buttons);
    return result.value_or(NO_STUDY);
}
