// PAGEGEN n: builds the report page of exam n. It shows nothing and asks nothing.

#include "common/gate/client.h"
#include "common/records/import_file.h"
#include "common/records/paths.h"
#include "common/records/report_file.h"
#include "common/text/text.h"
#include "pagegen/run.h"
#include "pagegen/sources/exam.h"
#include "platform/programs.h"

namespace {

constexpr int LAST_EXAM_NUMBER = 999;

ImportedText read_import(int record) {
    ImportText text{};
    const int result = svc_import_export(record, text);
    if (result == IMPORT_UNREADABLE) return ImportUnread{};
    if (!import_gave_text(result)) return {};
    return std::string(text.data());
}

ImportedText no_import(int /*record*/) {
    return {};
}

// The loaded import goes only onto the page of the patient it is of, whatever left it loaded.
// None when no page may be built: import is on, and the exam holds a copy that may be its
// patient's, which isn't loaded. The page would otherwise go out as if whole.
std::optional<ImportReader> import_for_page(const SetupBlock& setup, const Exam& exam) {
    const std::string_view name = exam.patient.patient_name.view();
    const std::string_view id = exam.patient.patient_id.view();
    if (import_loaded_is_patients(name, id)) return read_import;
    if (!setup_imports(setup)) return no_import;
    switch (import_copy_verdict(import_copy_of(exam.data_dir, exam.number), name, id)) {
    case CopyVerdict::patients:
    case CopyVerdict::unread: return std::nullopt;
    default: return no_import;
    }
}

}  // namespace

PROGRAM_ENTRY int pagegen_main(Arguments arguments) {
    if (arguments.size() != 2 || leading_number(arguments[1]) > LAST_EXAM_NUMBER || !svc_bind()) {
        return PAGEGEN_INTERNAL_ERROR;
    }
    const SetupBlock& setup = svc_setup_block();
    Exam exam{.data_dir = setup.data_dir.str(), .number = arguments[1]};
    if (!is_bare_file_name(exam.number)) return PAGEGEN_NO_REPORT;
    const std::optional<PatientBlock> patient = report_read_head(File::open(exam.report_path()));
    if (!patient) return PAGEGEN_NO_REPORT;
    exam.patient = *patient;
    const std::optional<ImportReader> import = import_for_page(setup, exam);
    if (!import) return PAGEGEN_FILE_ERROR;
    return pagegen_run(exam.data_dir, exam.number, *import);
}
