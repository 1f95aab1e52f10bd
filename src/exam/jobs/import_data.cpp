#include "exam/jobs/import_data.h"

#include "common/gate/client.h"
#include "exam/store/data_directory.h"

namespace {

std::string import_text(int operation) {
    ImportText text{};
    return svc_import_export(operation, text) < 0 ? "" : text.data();
}

}  // namespace

std::optional<ImportedFields> import_fields() {
    if (svc_import_export(IMPX_QUERY) < 0) return std::nullopt;
    ImportedFields imported{import_text(IMPX_GET_NAME), import_text(IMPX_GET_ID)};
    for (int field = 0; field < PATIENT_FIELDS; ++field)
        imported.records[field] = import_text(field + 1);
    return imported;
}

bool import_is_of(const std::string& patient_name) {
    return svc_import_export(IMPX_QUERY) >= 0 &&
           svc_import_export(IMPX_MATCH_NAME, patient_name) >= 0;
}

void import_save_with(const std::string& report_name) {
    svc_import_export(IMPX_SAVE_EXPORT, exam_export_path(svc_setup_block(), report_name));
    svc_import_export(IMPX_SAVE_IMPORT, exam_import_path(svc_setup_block(), report_name));
}

bool import_load_for(const ExamList& list, const CurrentPatientEntry& entry) {
    const SetupBlock& setup = svc_setup_block();
    if (setup.patient_import_path.empty() || setup.patient_import_control.empty()) return true;
    const FileStatus side_file = file_probe(exam_import_path(setup, entry.file_name));

    // Restoring an exam without a side file would leave the last patient loaded.
    if (side_file != FileStatus::ok && entry.file_name != list.import_owner)
        svc_import_export(IMPX_CLEAR);
    return svc_import_export(IMPX_RESTORE, entry.file_name) != IMPORT_ABSENT ||
           side_file == FileStatus::not_found;
}
