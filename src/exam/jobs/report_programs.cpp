/*
 * Starts the programs that build, view or strip-print a report, and turns the builders' exit codes
 * into messages. An empty failure means success, and the viewer's result is dropped. Rebuilding a
 * listed exam loads its import data, runs the page builder and then clears the import, in that
 * order.
 */
#include "exam/jobs/report_programs.h"

#include "common/gate/client.h"
#include "common/records/paths.h"
#include "exam/jobs/import_data.h"
#include "exam/store/data_directory.h"
#include "platform/programs.h"

namespace {

enum ChildExitCode { CHILD_INTERNAL_ERROR = 1, CHILD_NO_PATIENT = 9, CHILD_NO_TESTS = 10 };

Failure run_page_program(const std::vector<std::string>& arguments) {
    return child_failure("pagegen error:", spawn_and_wait(arguments).code_or_minus_error());
}

}  // namespace

Failure child_failure(const std::string& prefix, int result) {
    switch (result) {
    case 0: return std::nullopt;
    case CHILD_INTERNAL_ERROR: return prefix + "Internal error.";
    case CHILD_NO_PATIENT: return prefix + "No patient name, etc...";
    case CHILD_NO_TESTS: return prefix + "No waveforms or pressures.";
    case CHILD_FILE_ERROR: return prefix + "File error.";
    // A positive code outside the table gives the bare prefix. A negative one shows its number: -2
    // from the page builder reads "pagegen error:DOS -2 .".
    default: return result < 0 ? prefix + text_printf("DOS %d .", result) : prefix;
    }
}

Failure pagegen_run(const std::string& report_name) {
    return run_page_program({PROGRAMS_DIR + "PAGEGEN", exam_stem(report_name)});
}

Failure report_rebuild(const ExamList& list, const CurrentPatientEntry& entry) {
    if (!list.in_data_directory) return std::nullopt;
    // A page built without the import data that the exam has would go out as if whole.
    Failure failure = import_load_for(entry) == ImportLoad::own ? pagegen_run(entry.file_name)
                                                                : "Error reading patient data.";
    // This runs after a failure too, so one exam's import data can't get into the next exam's
    // page.
    svc_import_export(IMPX_CLEAR);
    return failure;
}

void report_view(const std::string& path) {
    // Just the lowest bit picks the viewer: a setting of 3 gives MONOVIEW, 2 gives PAGEVIEW.
    const bool mono = (svc_setup_block().view_printout & 1) != 0;
    spawn_and_wait({PROGRAMS_DIR + (mono ? "MONOVIEW" : "PAGEVIEW"), path});
}

Failure strip_print(int exam, int page) {
    return run_page_program(
        {PROGRAMS_DIR + "STRIPOUT", std::to_string(exam), std::to_string(page)});
}
