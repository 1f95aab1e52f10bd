/*
 * Lets the operator pick a destination and a scope, then exports the chosen exams as one batch.
 * The list of destinations holds the current choice at its front, and both the drawing and the
 * export read it from there. Each round of the loop redraws the screen and waits for one button.
 * Cancel or a batch that got under way ends the screen; a batch that couldn't begin leads back to
 * the choice.
 */
#include "exam/screens/export_screen.h"

#include "common/gate/client.h"
#include "common/ui/drawing.h"
#include "exam/jobs/export_batch.h"
#include "exam/screens/list_screen.h"
#include "exam/screens/screen_parts.h"

namespace {

// With two destinations, both arrows lead to the other one.
constexpr int16_t BTN_OTHER_DESTINATION = FIRST_OWN_CODE;

std::vector<ButtonRecord> export_buttons() {
    return list_screen_buttons(
        {
            button("Export Page", {0, 314, 199, 365}, KEY_ENTER, BTN_PAGE, PANEL_KEY_CAP),
            button("Export Patient", {205, 314, 449, 365}, 'p', BTN_PATIENT),
            button("Export All", {455, 314, 639, 365}, 'a', BTN_ALL),
            button("View", {0, 428, 199, 479}, 'v', BTN_VIEW),
            button("Cancel", {205, 428, 449, 479}, KEY_ESC, BTN_LEAVE, PANEL_KEY_EXIT),
            button(ARROW_LEFT, {15, 371, 97, 422}, KEY_LEFT, BTN_OTHER_DESTINATION),
            button(ARROW_RIGHT, {352, 371, 434, 422}, KEY_RIGHT, BTN_OTHER_DESTINATION),
        },
        {455, 371, 639, 422}, {455, 428, 639, 479});
}

// The band spans the height of the arrow buttons, 371 to 422, with the name at the middle, 396. It
// must be drawn after the list screen, which clears everything first.
void draw_destination(const ExportDestination& destination) {
    constexpr Rect BAND = {25, 371, 408, 422};
    gfx_setcolor(WHITE);
    for (const int y : {BAND.y1, BAND.y2}) gfx_line(BAND.x1, y, BAND.x2, y);
    draw_text(caption(WHITE), 223, 396, destination.name);
}

int choose(ExamList& list, const ButtonRecord* buttons, const ExportDestination& destination) {
    const ScrollList rows = patient_list_draw_screen(list, buttons);
    draw_destination(destination);
    while (true) {
        const int event = scroll_list_poll(rows, buttons);
        // The arrows act as soon as they are pressed and again while held. The other buttons count
        // only once released, so that a press doesn't run on into what they start.
        if (event == BTN_OTHER_DESTINATION || event == held(BTN_OTHER_DESTINATION))
            return BTN_OTHER_DESTINATION;
        if (pressed_and_released(event, buttons)) return event;
    }
}

// False when the batch couldn't begin.
bool export_reports(const ExamList& list, Scope scope, const ExportDestination& destination,
                    const ButtonRecord* buttons) {
    // No lock is taken for an empty page export, and false keeps the screen open.
    if (scope == Scope::page && list.empty()) return false;
    File lock;
    if (shown(export_lock_and_prepare(destination, buttons, lock))) return false;
    for (const CurrentPatientEntry& entry : exam_list_pick(list, scope)) {
        // The first exam that fails ends the batch, and the rest are not tried.
        if (shown(export_entry(destination, entry))) break;
    }
    // Once the lock is held, this must be reached after a failed exam too. The result is still
    // true then, because the batch did begin.
    export_finish_batch(destination, lock);
    return true;
}

}  // namespace

void export_screen(ExamList& list) {
    if (!svc_setup_is_the_sites()) {
        shown("Setup file unreadable; no export.");
        return;
    }
    std::vector<ExportDestination> destinations = export_destinations(svc_setup_block());
    if (destinations.empty()) return;
    std::vector<ButtonRecord> buttons = export_buttons();
    show_buttons(buttons, {BTN_PAGE, BTN_PATIENT, BTN_ALL, BTN_VIEW}, !list.empty());
    show_buttons(buttons, {BTN_OTHER_DESTINATION}, destinations.size() > 1);

    while (true) {
        const int code = choose(list, buttons.data(), destinations.front());
        // Reversing two destinations swaps them, so the other one comes to the front and the next
        // round draws it.
        if (code == BTN_OTHER_DESTINATION) std::ranges::reverse(destinations);
        if (code == BTN_VIEW) view_selected(list);
        const std::optional<Scope> scope = scope_of(code);
        // The order matters: the export runs as part of this test, and only when the code stands
        // for a scope. View and the arrows have none, so they just go round again.
        if (code == BTN_LEAVE ||
            (scope && export_reports(list, *scope, destinations.front(), buttons.data()))) {
            return svc_flush_input(buttons.data());
        }
    }
}
