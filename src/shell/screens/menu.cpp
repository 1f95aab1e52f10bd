/*
 * Draws a full-screen menu and runs the action of the item that is chosen. The items become a
 * button table whose codes count up from FIRST_CODE, so an event's code leads straight back to its
 * item. run_menu draws, waits in choose for an item that leaves the screen, runs it and draws
 * again, because the action may have drawn over the menu.
 */
#include "shell/screens/menu.h"

#include "common/ui/button_drawing.h"
#include "common/ui/drawing.h"
#include "common/ui/text_8x14.h"
#include "shell/input/poll.h"
#include "shell/screens/setup_saving.h"

namespace {

constexpr int16_t FIRST_CODE = 100;
constexpr int16_t LEFT = 10;
constexpr int16_t RIGHT = 630;

std::vector<ButtonRecord> buttons_of(const std::vector<MenuItem>& items) {
    std::vector<ButtonRecord> table;
    table.reserve(items.size() + 1);
    for (const MenuItem& item : items) {
        // The code is worked out before the row is added, so the third item gets 102 and choose
        // turns that back into index 2.
        table.push_back(button(item.label, {LEFT, item.top, RIGHT, item.bottom}, item.key,
                               FIRST_CODE + table.size(),
                               item.key == KEY_ESC ? PANEL_KEY_EXIT : PANEL_KEY_NONE));
    }
    table.push_back(END_OF_BUTTONS);
    return table;
}

// Returns at the first item that leaves the menu's screen.
const MenuItem& choose(const std::vector<MenuItem>& items, const ButtonRecord* table) {
    while (true) {
        const int index = shell_poll_input(table) - FIRST_CODE;
        if (index < 0 || index >= std::ssize(items)) continue;
        const MenuItem& item = items[index];
        // Acts on the press and keeps polling without a redraw. Such an item must have an action,
        // since calling an empty std::function throws.
        if (item.at_press) {
            item.action();
            continue;
        }
        // Waiting here keeps the same press from reaching the screen that the action opens.
        shell_wait_release(table);
        if (item.action || item.key == KEY_ESC) return item;
    }
}

}  // namespace

void run_menu(std::string_view title, int title_y, const std::vector<MenuItem>& items,
              const bool& done) {
    const std::vector<ButtonRecord> table = buttons_of(items);
    while (!done) {
        txt_set_colors(WHITE_ON_BLUE);
        txt_clear_screen();
        btn_draw_table(table.data());
        draw_text(caption(LIGHT_GREEN), SCREEN_WIDTH / 2, title_y, title);
        // The message lies over the menu, so the loop draws it afresh; the failure is told once,
        // so the next pass goes on to choose.
        if (setup_save_failure_shown()) continue;
        const MenuItem& item = choose(items, table.data());
        if (item.key == KEY_ESC) return;
        item.action();
    }
}
