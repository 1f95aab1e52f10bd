#include "exam/screens/exam_session.h"

#include "common/gate/client.h"
#include "exam/jobs/import_data.h"
#include "exam/jobs/print_jobs.h"
#include "exam/jobs/report_programs.h"
#include "exam/screens/archive_screen.h"
#include "exam/screens/export_screen.h"
#include "exam/screens/page_list_view.h"
#include "exam/screens/page_run.h"
#include "exam/screens/patient_data_screen.h"
#include "exam/screens/print_screen.h"
#include "exam/screens/screen_parts.h"
#include "exam/screens/study_menu.h"
#include "exam/store/data_directory.h"
#include "exam/store/page_values.h"
#include "platform/clock.h"

namespace {

constexpr const char* NOT_CREATED = "Error creating page.";
constexpr const char* PATIENT_DATA_UNSAVED = "Error saving patient data.";

// Stepping back from the first page leads into the patient data from its end.
void take_pages(OpenExam& exam, int row) {
    do {
        row = page_run(exam, row);
    } while (row == BEFORE_FIRST_PAGE && patient_data_edit(exam, FIELD_EXTRA_4));
    exam.page.selected = row;
}

void start_new_study(ExamList& list, OpenExam& exam) {
    const int protocol_number = menu_choose_study();
    if (protocol_number < 0) return;
    const CarryOverFields carried = patient_carry_over(exam.protocol.fields, exam.header.patient);
    const NewExam request{protocol_number, dos_time(), &exam.header};
    if (shown(exam_create(svc_setup_block(), request, list, exam))) {
        shown(NOT_CREATED);
        return;
    }
    // The exam is left at once, before it has a test, and the next scan takes what stays of it.
    if (!patient_data_carry_over(exam, carried)) {
        exam_delete_report(svc_setup_block(), exam_report_name(exam.number));
        exam.has_report = false;
        return;
    }
    patient_fields_unlock(exam.protocol.fields);
    take_pages(exam, 0);
}

void edit_all_patient_data(OpenExam& exam) {
    const PatientFields rules = exam.protocol.fields;
    patient_fields_unlock(exam.protocol.fields);
    patient_data_edit(exam, FIELD_NAME);
    exam.protocol.fields = rules;
}

// Pages count from 1, and a left side is on the page of its right side.
void print_strip(const OpenExam& exam) {
    const std::vector<PageRow>& rows = exam.protocol.rows;
    const int row = exam.page.selected;
    const bool left = !rows.empty() && rows[row].page_name.starts_with(" LEFT");
    if (!shown(strip_print(exam.number, left ? row : row + 1)))
        shown(strip_queue(report_path(svc_setup_block(), exam.number)));
}

// On these screens the operator may turn to other patients, whose import data must not stay.
void visit(void (*screen)(ExamList&), ExamList& list) {
    const int open_entry = list.cursor.selected;
    screen(list);
    list.cursor.selected = open_entry;
    import_load_for(list.selected());
}

// For the choices after which the exam stays open.
void act_on(PageListChoice choice, bool has_data, ExamList& list, OpenExam& exam) {
    using enum PageListChoice;
    if (choice == back) take_pages(exam, exam.page.selected);
    if (choice == patient_info) edit_all_patient_data(exam);
    if (choice == strip) print_strip(exam);
    if (!has_data) return;
    if (choice == new_study) start_new_study(list, exam);
    if (choice == view) view_open_exam(exam);
    if (choice == print) visit(print_screen, list);
    if (choice == export_report) visit(export_screen, list);
}

// Nothing can be measured without the module, and nothing kept without a report.
PageListChoice page_list_choose(OpenExam& exam) {
    if (!exam.has_report) return PageListChoice::main_menu;
    const ScrollList rows = page_list_draw(exam);
    if (!svc_check_module()) return PageListChoice::main_menu;
    return PageListChoice(scroll_list_choose(rows, page_list_buttons()));
}

// The open exam is the list's selected entry.
void page_list(ExamList& list, OpenExam& exam) {
    while (true) {
        list.entries[list.cursor.selected] = exam_entry(exam);
        const PageListChoice choice = page_list_choose(exam);
        const bool has_data = !page_rows_all_blank(exam.protocol.rows);
        if (choice == PageListChoice::main_menu) {
            exam_discard_if_empty(svc_setup_block(), exam);
            break;
        }
        if (choice == PageListChoice::archive && has_data) {
            archive_screen(list);
            break;
        }
        act_on(choice, has_data, list, exam);
    }
    svc_flush_input(page_list_buttons());
}

bool create(const NewExam& request, ExamList& list, OpenExam& exam) {
    patient_list_scan(svc_setup_block(), list);
    return !shown(exam_create(svc_setup_block(), request, list, exam));
}

// False when no exam was begun: the patient data wasn't saved.
bool take_from_the_start(ExamList& list, OpenExam& exam) {
    if (patient_data_edit(exam, FIELD_NAME)) take_pages(exam, 0);
    const bool begun = exam.has_report;
    page_list(list, exam);
    return begun;
}

}  // namespace

bool exam_take_new(int protocol_number) {
    ExamList list;
    OpenExam exam;
    return create({protocol_number, dos_time()}, list, exam) && take_from_the_start(list, exam);
}

bool exam_take_with_history(int protocol_number, const std::string& archived_report) {
    ExamList list;
    OpenExam exam;
    if (!create({protocol_number, dos_time(), nullptr, archived_report}, list, exam)) {
        shown(NOT_CREATED);
        return false;
    }
    // The import goes with the new exam now, if it is of the patient whose history is, as the new
    // report names them: the operator may leave the patient data as it came from the archive.
    const std::string report_name = exam_report_name(exam.number);
    if (import_settle_for(report_name, exam.header.patient) == ImportSettled::failed) {
        shown(PATIENT_DATA_UNSAVED);
        exam_delete_report(svc_setup_block(), report_name);
        return false;
    }
    return take_from_the_start(list, exam);
}

bool exam_take_up(ExamList& list) {
    std::optional<OpenExam> exam =
        exam_resume(svc_setup_block(), leading_number(list.selected().file_name));
    if (!exam) return false;
    import_load_for(list.selected());
    page_list(list, *exam);
    return true;
}
