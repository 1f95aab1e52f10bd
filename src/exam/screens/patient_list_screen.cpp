#include "exam/screens/patient_list_screen.h"

#include "common/gate/client.h"
#include "exam/screens/archive_screen.h"
#include "exam/screens/exam_session.h"
#include "exam/screens/export_screen.h"
#include "exam/screens/list_screen.h"
#include "exam/screens/print_screen.h"
#include "exam/screens/screen_parts.h"
#include "exam/store/data_directory.h"

namespace {

enum : int16_t { BTN_PRINT = FIRST_OWN_CODE, BTN_ARCHIVE, BTN_EXPORT, BTN_DELETE, BTN_EDIT };

std::vector<ButtonRecord> patient_list_buttons(const char* export_label) {
    return list_screen_buttons(
        {
            button("Print", {215, 314, 424, 365}, 'p', BTN_PRINT),
            button("Archive", {0, 314, 209, 365}, 'a', BTN_ARCHIVE),
            button(export_label, {0, 371, 209, 422}, 'e', BTN_EXPORT),
            button("Delete", {430, 314, 639, 365}, KEY_DEL, BTN_DELETE),
            button("View", {215, 371, 424, 422}, 'v', BTN_VIEW),
            button("Edit", {0, 428, 209, 479}, KEY_ENTER, BTN_EDIT, PANEL_KEY_CAP),
            button("EXIT", {215, 428, 424, 479}, KEY_ESC, BTN_LEAVE, PANEL_KEY_EXIT),
        },
        {430, 371, 639, 422}, {430, 428, 639, 479});
}

void delete_selected(const SetupBlock& setup, ExamList& list) {
    if (list.empty() || !svc_confirm()) return;
    exam_delete(setup, list.selected().file_name);
    patient_list_scan(setup, list);
}

}  // namespace

void patient_list_screen() {
    const SetupBlock& setup = svc_setup_block();
    ExamList list;
    patient_list_scan(setup, list);
    const std::string export_label = setup.export_button.str();
    std::vector<ButtonRecord> buttons = patient_list_buttons(export_label.c_str());
    show_buttons(buttons, {BTN_DELETE, BTN_VIEW, BTN_EDIT}, !list.empty());

    while (true) {
        switch (
            scroll_list_choose(patient_list_draw_screen(list, buttons.data()), buttons.data())) {
        case BTN_PRINT: print_screen(list); break;
        case BTN_ARCHIVE: archive_screen(list); break;
        case BTN_EXPORT: export_screen(list); break;
        case BTN_DELETE: delete_selected(setup, list); break;
        case BTN_VIEW: view_selected(list); break;
        case BTN_EDIT:
            if (list.empty()) break;
            if (exam_take_up(list)) return;
            shown("Failed to load page.");
            patient_list_scan(setup, list);
            break;
        default: return svc_flush_input(buttons.data());
        }
    }
}
