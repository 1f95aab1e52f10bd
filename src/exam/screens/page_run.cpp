/*
 * Takes the operator through the exam's pages, one study program after another, until a program
 * asks for the page list, fails to start or leads past either end of the rows. After each program
 * the run's values are read again, and the exit code decides the next row. The same exam rows
 * serve for finding the run, reading values and deciding whether there is anything to view.
 */
#include "exam/screens/page_run.h"

#include "common/gate/client.h"
#include "exam/jobs/report_programs.h"
#include "exam/jobs/study_programs.h"
#include "exam/screens/page_list_view.h"
#include "exam/screens/screen_parts.h"
#include "exam/store/data_directory.h"
#include "exam/store/page_values.h"

namespace {

enum class Request : uint8_t { next_run, previous_run, page_list, view, same_page };

// Only the low four bits of a study program's exit code count.
Request request_of(int exit_code) {
    using enum Request;
    constexpr std::array<Request, 16> REQUESTS = {
        next_run,  page_list, next_run,  previous_run, page_list, page_list, page_list, same_page,
        same_page, same_page, same_page, same_page,    view,      same_page, same_page, same_page};
    // An exit code of 19 counts as 3 and asks for the previous run. Negative results must not get
    // here; page_run leaves its loop on them first.
    return REQUESTS[exit_code % REQUESTS.size()];
}

}  // namespace

int page_run(OpenExam& exam, int row) {
    const std::span<PageRow> rows = exam.protocol.rows;
    // With 5 rows, 9 becomes 4. Without rows the result is 0, and the loop doesn't start.
    row = std::max(0, std::min<int>(row, std::ssize(rows) - 1));
    while (row >= 0 && row < std::ssize(rows)) {
        const PageRun run = page_run_around(rows, row);
        svc_wait_release(page_list_buttons());
        const StudyEnd end = study_program_run(exam, run, row);
        svc_wait_release(page_list_buttons());
        // The values are read before the result is looked at, so what a program saved is taken in
        // even when it ended badly.
        page_values_read(svc_setup_block(), exam.number, rows.subspan(run.first_row, run.count));
        if (end.result < 0) break;

        row = end.row;
        // Without the module no further program is started, whatever the exit code asked for.
        switch (svc_check_module() ? request_of(end.result) : Request::page_list) {
        case Request::next_run: row = run.first_row + run.count; break;
        // From a run at row 0 this gives -1, which ends the loop and tells the caller that the
        // operator stepped back before the first page.
        case Request::previous_run: row = run.first_row - 1; break;
        case Request::page_list: return row;
        case Request::view: view_open_exam(exam); break;
        case Request::same_page: break;
        }
    }
    return row;
}

void view_open_exam(const OpenExam& exam) {
    // With all rows blank, no page is built and no viewer opens.
    if (page_rows_all_blank(exam.protocol.rows)) return;
    if (!shown(pagegen_run(exam_report_name(exam.number))))
        report_view(report_path(svc_setup_block(), exam.number));
}
