#include "exam/screens/archive_screen.h"

#include "common/gate/client.h"
#include "exam/jobs/import_data.h"
#include "exam/jobs/report_programs.h"
#include "exam/screens/list_screen.h"
#include "exam/screens/screen_parts.h"
#include "exam/store/archiving.h"
#include "exam/store/data_directory.h"

namespace {

constexpr const char* NOT_ARCHIVED = "Error archiving exam.";

std::vector<ButtonRecord> archive_buttons() {
    return list_screen_buttons(
        {
            button("Arc. Page", {0, 314, 199, 365}, 'p', BTN_PAGE, PANEL_KEY_CAP),
            button("Arc. Patient", {205, 314, 434, 365}, KEY_CTRL_A, BTN_PATIENT),
            button("Arc. All", {440, 314, 639, 365}, KEY_CTRL_B, BTN_ALL),
            button("View", {0, 428, 199, 479}, 'v', BTN_VIEW),
            button("Cancel", {205, 428, 434, 479}, KEY_ESC, BTN_LEAVE, PANEL_KEY_EXIT),
        },
        {440, 371, 639, 422}, {440, 428, 639, 479});
}

// This page is for good: it is built only with the exam's own import data in place, or with none
// when the exam has none it could load.
Failure build_final_page(const CurrentPatientEntry& entry) {
    Failure failure =
        import_load_for(entry) == ImportLoad::own ? pagegen_run(entry.file_name) : NOT_ARCHIVED;
    svc_import_export(IMPX_CLEAR);
    return failure;
}

Failure archive_exams(const ExamList& list, Scope scope) {
    // A page may take tests from the patient's other exams, so all are built before one goes.
    for (const auto& entry : exam_list_pick(list, scope == Scope::page ? Scope::patient : scope)) {
        if (Failure failure = build_final_page(entry)) return failure;
    }
    Failure failure;
    for (const auto& entry : exam_list_pick(list, scope)) {
        if (!archive_exam(svc_setup_block(), entry.file_name)) failure = NOT_ARCHIVED;
    }
    return failure;
}

}  // namespace

void archive_screen(ExamList& list) {
    // The defaults' archive is not where the site's search looks.
    if (!svc_setup_is_the_sites()) {
        shown("Setup file unreadable; no archiving.");
        return;
    }
    if (shown(archive_paths_refuse(svc_setup_block()))) return;
    std::vector<ButtonRecord> buttons = archive_buttons();
    show_buttons(buttons, {BTN_PAGE, BTN_PATIENT, BTN_ALL}, !list.empty());

    while (true) {
        const int code =
            scroll_list_choose(patient_list_draw_screen(list, buttons.data()), buttons.data());
        if (code == BTN_LEAVE) return;
        if (code == BTN_VIEW) view_selected(list);
        const std::optional<Scope> scope = scope_of(code);
        if (!scope || (scope == Scope::page && list.empty()) || !svc_confirm()) continue;
        shown(archive_exams(list, *scope));
        return patient_list_scan(svc_setup_block(), list);
    }
}
