/*
 * Builds the button table of a two-site live screen and switches a side between its chart and its
 * buttons. Codes tie this together: a pane's records stand side by side in the table with
 * consecutive codes, so the first code finds the whole span and an event's distance from it gives
 * the PaneButton. Both depend on records_per_pane, which is set before the panes are added.
 */
#include "acquire/kit/dual/dual_buttons.h"

#include "acquire/kit/study/screen.h"
#include "common/gate/client.h"

namespace {

constexpr int FIRST_PANE_CODE = 109;

// F10 finds Mute first, so only the remote reaches this.
constexpr ButtonRecord DO_OVER_KEY =
    hidden_button("Do Over", {}, KEYBIT_F10, END_DO_OVER, PANEL_KEY_DO_OVER);

int first_code(const PairButtons& buttons, Side side) {
    // With four records to a pane the right side has codes 109 to 112 and the left 113 to 116, and
    // Mute gets 117. Probes make it five, which moves Mute to 119.
    return FIRST_PANE_CODE + (side == SIDE_LEFT ? buttons.records_per_pane : 0);
}

void add_pane(PairButtons& buttons, Side side, bool with_probe) {
    // Gain UP takes this key first. With none, the keyboard's search would end before Inflate.
    constexpr uint16_t TAKEN_KEY = KEYBIT_UP;
    int code = first_code(buttons, side);
    const auto add = [&](const char* label, Rect box) {
        // Codes are given out in the order of these calls, which must therefore match PaneButton.
        buttons.table.push_back(hidden_button(label, box, TAKEN_KEY, code++));
    };
    const auto [left, top, right, bottom] = dual_pane_box(side);
    const int centre = (left + right) / 2;
    const int middle = (top + bottom) / 2;
    add("CP", dual_pane_box(side));
    add("Delete", rect(left, top, centre, middle));
    add("Do Over", rect(centre + 1, top, right, middle));
    add("Keep", rect(left, middle + 1, with_probe ? centre : right, bottom));
    if (with_probe) add("", rect(centre + 1, middle + 1, right, bottom));
}

}  // namespace

PairButtons dual_live_buttons(PairButtonOptions options) {
    PairButtons buttons{.records_per_pane = (options.probes ? PANE_PROBE : PANE_KEEP) + 1};
    buttons.volume_codes.mute = FIRST_PANE_CODE + 2 * buttons.records_per_pane;
    buttons.table = {
        GAIN_UP_BUTTON,       GAIN_DOWN_BUTTON, BASELINE_UP_BUTTON,
        BASELINE_DOWN_BUTTON, SIDE_BUTTON,      BACK_BUTTON,
        NEXT_BUTTON,          EXIT_BUTTON,      CAPTURE_BUTTON,
        VOLUME_UP_KEY,        VOLUME_DOWN_KEY,  with_code(MUTE_KEY, buttons.volume_codes.mute),
        DO_OVER_KEY};
    for (const Side side : SIDES) add_pane(buttons, side, options.probes);
    if (options.cuffs) buttons.table.insert(buttons.table.end(), {INFLATE_BUTTON, DEFLATE_BUTTON});
    buttons.table.push_back(END_OF_BUTTONS);
    return buttons;
}

std::span<ButtonRecord> dual_pane_records(PairButtons& buttons, Side side) {
    const auto chart =
        std::ranges::find(buttons.table, first_code(buttons, side), &ButtonRecord::code);
    // The span points into the table, so adding records to the table afterwards would leave it
    // dangling.
    return {chart, chart + buttons.records_per_pane};
}

std::optional<PaneButton> dual_pane_button_pressed(PairButtons& buttons, Side side, int event) {
    // Event 115 with four records to a pane is index 2 on the left, PANE_DO_OVER. For the right
    // side it is 6, out of range, and gives nothing.
    const int index = event - first_code(buttons, side);
    if (index < 0 || index >= buttons.records_per_pane) return std::nullopt;
    return PaneButton(index);
}

void dual_set_pane_buttons(PairButtons& buttons, Side side, bool shown) {
    const std::span records = dual_pane_records(buttons, side);
    // The chart and its buttons trade places, so the two never answer a touch at the same time.
    records[PANE_CHART].kind = shown ? BTN_KIND_HIDDEN : BTN_KIND_TOUCH_AREA;
    for (ButtonRecord& record : records.subspan(PANE_DELETE)) {
        record.kind = shown ? BTN_KIND_BUTTON : BTN_KIND_HIDDEN;
        svc_draw_button(record);
    }
}

Rect dual_pane_box(Side side) {
    const Pane pane = side == SIDE_RIGHT ? RIGHT_PANE : LEFT_PANE;
    return rect(pane.x(), STRIP_TOP, pane.x() + pane.width() - 1, STRIP_BOTTOM);
}
