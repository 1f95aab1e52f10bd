#include "exam/screens/study_menu_view.h"

#include "common/text/text.h"
#include "common/ui/drawing.h"
#include "common/ui/screen_kit.h"
#include "exam/screens/screen_parts.h"

namespace {

constexpr Rect OUTER_FRAME = {0, 66, 639, 418};
constexpr Rect INNER_FRAME = {1, 67, 638, 417};
constexpr TextStyle MARKS = {LIGHT_CYAN, 2};

constexpr Rect row_box(int row) {
    constexpr int PITCH = 59;
    return rect(44, 102 + row * PITCH, 595, 155 + row * PITCH);
}

void draw_empty_frame() {
    clear_to_blue();
    draw_frame(WHITE, OUTER_FRAME);
    draw_frame(WHITE, INNER_FRAME);
}

// The title sits in a gap of the frame.
void draw_title(std::string_view caption) {
    constexpr int TITLE_Y = 60;
    const std::string_view title = text_trim_left(text_trim_right(caption));
    gfx_settextstyle(2);
    const int width = gfx_textwidth(title);
    const int x = (SCREEN_WIDTH - 1) / 2 - width / 2;
    draw_bar(BLUE, rect(x - 2, OUTER_FRAME.y1, x + width, INNER_FRAME.y1));
    draw_text({YELLOW, 2}, x, TITLE_Y, title);
}

void label_rows(const MenuLevel& level, MenuButtons& buttons) {
    for (int row = 0; row < MENU_ROWS; ++row) {
        ButtonRecord& record = buttons.table[row];
        record.kind = level.top + row < level.count() ? BTN_KIND_BUTTON : BTN_KIND_HIDDEN;
        if (record.kind == BTN_KIND_HIDDEN) continue;
        const MenuTreeRecord& child = level.children[level.top + row];
        buttons.labels[row] =
            text_printf("%c %29.29s %c", '1' + row, std::string(child.caption.view()).c_str(),
                        child.is_submenu() ? '>' : ' ');
        record.label = buttons.labels[row].c_str();
    }
}

void draw_mark(bool on, Rect place, std::string_view text) {
    if (on) {
        draw_text(MARKS, place.x1, place.y1, text);
    } else {
        draw_bar(BLUE, place);
    }
}

void draw_marks(const MenuLevel& level) {
    for (int row = 0; row < MENU_ROWS; ++row) {
        const bool selected = level.top + row == level.selected;
        const int y = row_box(row).y1 + 19;
        draw_mark(selected, rect(7, y, 38, y + 15), ">>");
        draw_mark(selected, rect(601, y, 632, y + 15), "<<");
    }
    draw_mark(level.top > 0, {248, 81, 400, 96},
              ARROW_UP " " ARROW_UP " " ARROW_UP " " ARROW_UP " " ARROW_UP);
    draw_mark(level.top + MENU_ROWS < level.count(), {248, 397, 400, 412},
              ARROW_DOWN " " ARROW_DOWN " " ARROW_DOWN " " ARROW_DOWN " " ARROW_DOWN);
}

}  // namespace

MenuButtons::MenuButtons() {
    for (int row = 0; row < MENU_ROWS; ++row)
        table.push_back(hidden_button("", row_box(row), '1' + row, BTN_MENU_FIRST_ROW + row));
    table.insert(
        table.end(),
        {
            button(ARROW_LEFT, {25, 0, 204, 54}, KEY_ESC, BTN_MENU_BACK, PANEL_KEY_BACK),
            button("ENTER", {230, 0, 409, 54}, KEY_ENTER, BTN_MENU_ENTER, PANEL_KEY_CAP),
            button("EXIT", {435, 0, 614, 54}, KEY_F10, BTN_MENU_EXIT, PANEL_KEY_EXIT),
            button(ARROW_UP ARROW_UP, {5, 425, 124, 479}, KEY_PGUP, BTN_MENU_PAGE_UP,
                   PANEL_KEY_VOL_UP),
            button(ARROW_DOWN ARROW_DOWN, {135, 425, 254, 479}, KEY_PGDN, BTN_MENU_PAGE_DOWN,
                   PANEL_KEY_VOL_DOWN),
            button(ARROW_UP, {385, 425, 504, 479}, KEY_UP, BTN_MENU_UP, PANEL_KEY_GAIN_UP),
            button(ARROW_DOWN, {515, 425, 634, 479}, KEY_DOWN, BTN_MENU_DOWN, PANEL_KEY_GAIN_DOWN),
            hidden_button("", {}, KEY_LEFT, BTN_MENU_LEFT),
            hidden_button("", {}, KEY_RIGHT, BTN_MENU_RIGHT),
            hidden_button("", {}, KEY_HOME, BTN_MENU_HOME, PANEL_KEY_BASE_UP),
            hidden_button("", {}, KEY_END, BTN_MENU_END, PANEL_KEY_BASE_DOWN),
            END_OF_BUTTONS,
        });
}

void menu_draw(const MenuLevel& level, MenuButtons& buttons) {
    draw_empty_frame();
    draw_title(level.caption);
    label_rows(level, buttons);
    btn_draw_table_svc(buttons.table.data());
    draw_marks(level);
}

void menu_draw_rows(const MenuLevel& level, MenuButtons& buttons) {
    label_rows(level, buttons);
    for (int row = 0; row < std::min(MENU_ROWS, level.count()); ++row)
        btn_face_redraw(buttons.table[row]);
    draw_marks(level);
}

void menu_draw_corrupt() {
    draw_empty_frame();
    draw_text({WHITE}, 0, 400, "Configuration file was corrupted.  Press any key to continue.");
    draw_text({WHITE}, 0, 410, "Then select setup=>configure studies to attempt repair.");
}
