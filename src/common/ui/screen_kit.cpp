/*
 * Draws popups, button tables and a modal message, leaving the drawing and polling of whole
 * buttons to the gate. Button tables are walked until a record with a negative left edge, so each
 * table needs that end mark. The message box keeps a copy of the pixels under its band and
 * restores them itself.
 */
#include "common/ui/screen_kit.h"

#include <vector>

#include "common/gate/client.h"
#include "common/records/exam_date.h"
#include "common/ui/message_band.h"
#include "platform/clock.h"

// The strip is centred on the screen's middle at row 270, its text in the 16-pixel characters of
// size 2 with 20 pixels to spare on either side. 560 pixels is 35 characters.
void status_popup(std::string_view text) {
    constexpr int WIDEST = 560;
    constexpr int CHARACTER_WIDTH = 16;
    constexpr int MARGIN = 20;
    constexpr int HALF_HEIGHT = 10;
    constexpr int MIDDLE_X = 320;
    constexpr int MIDDLE_Y = 270;
    const int width = CHARACTER_WIDTH * text.size();
    if (width > WIDEST) return;
    // Ten characters are 160 pixels wide, so x is 320 - 20 - 80 = 220 and the right edge 220 + 160
    // + 40 = 420, evenly about 320.
    const int x = MIDDLE_X - MARGIN - width / 2;
    const Rect box =
        rect(x, MIDDLE_Y - HALF_HEIGHT, x + width + 2 * MARGIN, MIDDLE_Y + HALF_HEIGHT);
    draw_bar(GREEN, box);
    draw_frame(LIGHT_GRAY, box);
    draw_text(caption(LIGHT_GRAY), MIDDLE_X, MIDDLE_Y, text);
}

std::string exam_date_text(int64_t time) {
    return exam_date_of(date_time_of(time));
}

void btn_draw_table_svc(const ButtonRecord* table) {
    gfx_setcolor(WHITE);
    gfx_settextstyle(1);
    for (; table->box.x1 >= 0; ++table) svc_draw_button(*table);
}

void btn_face_redraw(const ButtonRecord& record) {
    constexpr int INSET = 8;
    const auto [x1, y1, x2, y2] = record.box;
    draw_bar(LIGHT_CYAN, rect(x1 + INSET, y1 + INSET, x2 - INSET, y2 - INSET));
    draw_text(caption(BLACK), (x2 - x1) / 2 + x1, (y2 - y1) / 2 + y1, record.label);
    gfx_settextjustify(Horizontal::left, Vertical::top);
}

void btn_ok_message_box(std::string_view text, uint16_t key) {
    const auto [x1, y1, x2, y2] = MESSAGE_BAND;
    std::vector<uint8_t> behind(gfx_imagesize(x1, y1, x2, y2));
    gfx_getimage(x1, y1, x2, y2, behind);

    const auto buttons = message_buttons(key);
    draw_message_band(text);
    btn_draw_table_svc(buttons.data());
    while (svc_poll_input(buttons.data()) != BTN_MESSAGE_OK) {
    }
    // Without this wait the press that closed the box could still be down when the caller polls
    // its own buttons.
    svc_wait_release(buttons.data());
    gfx_putimage(x1, y1, behind);
}
