#include "exam/screens/scroll_list.h"

#include "common/gate/client.h"
#include "common/ui/text_8x14.h"
#include "exam/screens/screen_parts.h"

namespace {

constexpr ColorPair MAGENTA_ON_BLUE = {LIGHT_MAGENTA, BLUE};

void draw_plain(std::string_view line, int y) {
    txt_set_colors(WHITE_ON_BLUE);
    txt_draw_string(line, y, 0);
}

void draw_inverse(ColorPair colors, std::string_view line, int y) {
    txt_set_colors(colors);
    txt_draw_inverse(line, y, 0);
}

int row_y(const ListLayout& layout, int row) {
    return layout.first_y + row * TXT_LINE_HEIGHT;
}

void draw_scroll_mark(const ListLayout& layout, int row, bool more, const char* arrow) {
    std::string line = layout.blank_line;
    if (!more) return draw_plain(line, row_y(layout, row));
    for (size_t i = 1; i < line.size(); i += 2) {
        if (line[i] == ' ') line[i] = *arrow;
    }
    draw_inverse(MAGENTA_ON_BLUE, line, row_y(layout, row));
}

void select(const ScrollList& list, int line) {
    if (line < 0 || line >= std::ssize(list.lines) || line == list.cursor.selected) return;
    list.cursor.selected = line;
    scroll_list_draw(list);
}

void select_touched(const ScrollList& list) {
    const int below_first = svc_touch_point().y - list.layout.first_y;
    const int row = below_first / TXT_LINE_HEIGHT;
    if (below_first >= 0 && row < list.layout.rows) select(list, list.cursor.top + row);
}

}  // namespace

std::vector<ButtonRecord> with_list_buttons(std::vector<ButtonRecord> buttons, Rect up, Rect down,
                                            Rect rows) {
    buttons.push_back(button(ARROW_UP, up, KEY_UP, BTN_LIST_UP, PANEL_KEY_GAIN_UP));
    buttons.push_back(button(ARROW_DOWN, down, KEY_DOWN, BTN_LIST_DOWN, PANEL_KEY_GAIN_DOWN));
    buttons.push_back(touch_area("", rows, 0, BTN_LIST_TOUCH));
    buttons.push_back(END_OF_BUTTONS);
    return buttons;
}

void scroll_list_draw(const ScrollList& list) {
    const ListLayout& layout = list.layout;
    const int count = list.lines.size();
    auto& [top, selected] = list.cursor;
    selected = std::max(0, std::min(selected, count - 1));
    top = std::clamp(top, selected - layout.rows + 1, selected);

    for (int row = 0; row < layout.rows; ++row) {
        const int line = top + row;
        if (line == selected && line < count) {
            draw_inverse(CYAN_ON_BLUE, list.lines[line], row_y(layout, row));
        } else {
            draw_plain(line < count ? list.lines[line] : layout.blank_line, row_y(layout, row));
        }
    }
    draw_scroll_mark(layout, -1, top > 0, ARROW_UP);
    draw_scroll_mark(layout, layout.rows, top + layout.rows < count, ARROW_DOWN);
}

int scroll_list_poll(const ScrollList& list, const ButtonRecord* buttons) {
    switch (const int event = svc_poll_input(buttons)) {
    case BTN_LIST_UP:
    case held(BTN_LIST_UP): select(list, list.cursor.selected - 1); break;
    case BTN_LIST_DOWN:
    case held(BTN_LIST_DOWN): select(list, list.cursor.selected + 1); break;
    case BTN_LIST_TOUCH:
    case held(BTN_LIST_TOUCH): select_touched(list); break;
    default: return event;
    }
    return EVT_NONE;
}

int scroll_list_choose(const ScrollList& list, const ButtonRecord* buttons) {
    while (true) {
        const int event = scroll_list_poll(list, buttons);
        if (pressed_and_released(event, buttons)) return event;
    }
}
