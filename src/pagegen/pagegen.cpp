// PAGEGEN n: builds the report page of exam n. It shows nothing and asks nothing.

#include "common/gate/client.h"
#include "common/records/import_file.h"
#include "common/records/report_file.h"
#include "common/text/text.h"
#include "pagegen/run.h"
#include "platform/programs.h"

namespace {

constexpr int LAST_EXAM_NUMBER = 999;

std::string loaded_text(int operation) {
    ImportText text{};
    return svc_import_export(operation, text) < 0 ? "" : text.data();
}

// The loaded import goes only onto the page of the patient it was made for, whatever left it
// loaded.
bool import_is_the_reports(const std::string& report_path) {
    const std::optional<PatientBlock> patient = report_read_head(File::open(report_path));
    const ImportHead loaded{loaded_text(IMPX_GET_NAME), loaded_text(IMPX_GET_ID)};
    return patient &&
           import_is_patients(loaded, patient->patient_name.view(), patient->patient_id.view());
}

ImportedText read_import(int record) {
    ImportText text{};
    const int result = svc_import_export(record, text);
    ImportedText given = result < 0 ? std::nullopt : std::optional<std::string>(text.data());
    given.unread = result == IMPORT_UNREADABLE;
    return given;
}

ImportedText no_import(int /*record*/) {
    return {};
}

}  // namespace

PROGRAM_ENTRY int pagegen_main(Arguments arguments) {
    if (arguments.size() != 2 || leading_number(arguments[1]) > LAST_EXAM_NUMBER || !svc_bind()) {
        return PAGEGEN_INTERNAL_ERROR;
    }
    const std::string data_dir = svc_setup_block().data_dir.str();
    const std::string report = data_dir + arguments[1] + ".PDF";
    return pagegen_run(data_dir, arguments[1],
                       import_is_the_reports(report) ? read_import : no_import);
}
