// Lines of 8 x 14 text with one selected, and a mark above and below where more are hidden.
#pragma once

#include "common/gate/buttons.h"
#include "exam/store/exam_list.h"

// A screen's own codes start at FIRST_SCREEN_CODE.
enum ListCode : int16_t { BTN_LIST_UP = 100, BTN_LIST_DOWN, BTN_LIST_TOUCH, FIRST_SCREEN_CODE };

struct ListLayout {
    int first_y;
    int rows;
    std::string blank_line;  // with the column bars
};

struct ScrollList {
    const ListLayout& layout;
    std::vector<std::string> lines;
    ListCursor& cursor;
};

// A whole table: the screen's own buttons, the two arrows, the rows as a touch area, the end.
std::vector<ButtonRecord> with_list_buttons(std::vector<ButtonRecord> buttons, Rect up, Rect down,
                                            Rect rows);

// First brings the selection onto a line, and that line into view.
void scroll_list_draw(const ScrollList& list);

// One poll. The list's own buttons move the selection; every event is passed on but theirs.
int scroll_list_poll(const ScrollList& list, const ButtonRecord* buttons);

// Polls until one of the screen's own buttons has been pressed and released.
int scroll_list_choose(const ScrollList& list, const ButtonRecord* buttons);
