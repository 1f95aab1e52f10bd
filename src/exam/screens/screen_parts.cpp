#include "exam/screens/screen_parts.h"

#include <algorithm>

#include "common/gate/client.h"
#include "common/ui/screen_kit.h"
#include "common/ui/text_8x14.h"

void clear_to_blue() {
    txt_set_colors(WHITE_ON_BLUE);
    txt_clear_screen();
}

bool shown(const Failure& failure) {
    if (failure) btn_ok_message_box(*failure);
    return failure.has_value();
}

bool pressed_and_released(int event, const ButtonRecord* buttons) {
    if (event <= 0 || event >= EVT_REPEAT) return false;
    svc_wait_release(buttons);
    return true;
}

void show_buttons(std::span<ButtonRecord> buttons, std::initializer_list<int> codes, bool visible) {
    for (ButtonRecord& record : buttons) {
        if (std::ranges::find(codes, record.code) != codes.end())
            record.kind = visible ? BTN_KIND_BUTTON : BTN_KIND_HIDDEN;
    }
}
