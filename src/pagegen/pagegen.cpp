// PAGEGEN n: builds the report page of exam n. It shows nothing and asks nothing.

#include "common/gate/client.h"
#include "common/records/import_file.h"
#include "common/records/paths.h"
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

enum class ImportOnPage : uint8_t {
    loaded,   // the patient's is loaded, and goes onto the page
    none,     // the page goes without: the patient has none, or import is off
    missing,  // the exam holds the patient's own, and it isn't loaded: no page is built
};

// The loaded import goes only onto the page of the patient it is of, whatever left it loaded. An
// exam whose own copy of it couldn't be put back would otherwise go out as if whole.
ImportOnPage import_on_page(const std::string& stem, const PatientBlock& patient) {
    const std::string_view name = patient.patient_name.view();
    const std::string_view id = patient.patient_id.view();
    const ImportHead loaded{loaded_text(IMPX_GET_NAME), loaded_text(IMPX_GET_ID)};
    if (import_is_patients(loaded, name, id)) return ImportOnPage::loaded;
    if (!setup_imports(svc_setup_block())) return ImportOnPage::none;
    const ImportHeadRead own = import_head_in(stem + ".imp");
    switch (own.result) {
    case ImportRead::read:
        return import_is_patients(own.head, name, id) ? ImportOnPage::missing : ImportOnPage::none;
    case ImportRead::absent:
    case ImportRead::too_short: return ImportOnPage::none;
    default: return ImportOnPage::missing;
    }
}

}  // namespace

PROGRAM_ENTRY int pagegen_main(Arguments arguments) {
    if (arguments.size() != 2 || leading_number(arguments[1]) > LAST_EXAM_NUMBER || !svc_bind()) {
        return PAGEGEN_INTERNAL_ERROR;
    }
    const std::string data_dir = svc_setup_block().data_dir.str();
    const std::string& exam = arguments[1];
    if (!is_bare_file_name(exam)) return PAGEGEN_NO_REPORT;
    const std::optional<PatientBlock> patient =
        report_read_head(File::open(data_dir + exam + ".PDF"));
    if (!patient) return PAGEGEN_NO_REPORT;
    const ImportOnPage import = import_on_page(data_dir + exam, *patient);
    if (import == ImportOnPage::missing) return PAGEGEN_FILE_ERROR;
    return pagegen_run(data_dir, exam, import == ImportOnPage::loaded ? read_import : no_import);
}
