#include "exam/jobs/import_data.h"

#include "common/gate/client.h"
#include "exam/store/data_directory.h"

namespace {

std::string import_text(int operation) {
    ImportText text{};
    return svc_import_export(operation, text) < 0 ? "" : text.data();
}

// A record that the file doesn't reach is one that the import program didn't give.
std::optional<std::string> record_text(int record) {
    ImportText text{};
    const int result = svc_import_export(record, text);
    if (result == IMPORT_UNREADABLE) return std::nullopt;
    return result < 0 ? "" : text.data();
}

}  // namespace

std::optional<ImportedFields> import_fields() {
    if (svc_import_export(IMPX_QUERY) < 0) return std::nullopt;
    ImportedFields imported{import_text(IMPX_GET_NAME), import_text(IMPX_GET_ID)};
    for (int field = 0; field < PATIENT_FIELDS; ++field) {
        const std::optional<std::string> text = record_text(field + 1);
        imported.records[field] = text.value_or("");
        imported.whole = imported.whole && text.has_value();
    }
    return imported;
}

// Asked of the loaded name, not of the file: an IMPORT.DAT that can't be opened for a moment
// must make saving the patient fail, not pass for a patient without import data.
bool import_is_of(const std::string& patient_name) {
    return !import_text(IMPX_GET_NAME).empty() &&
           svc_import_export(IMPX_MATCH_NAME, patient_name) >= 0;
}

bool import_save_with(const std::string& report_name) {
    const SetupBlock& setup = svc_setup_block();
    return svc_import_export(IMPX_SAVE_EXPORT, exam_export_path(setup, report_name)) >= 0 &&
           svc_import_export(IMPX_SAVE_IMPORT, exam_import_path(setup, report_name)) >= 0;
}

bool import_belongs_to(const PatientBlock& patient) {
    if (svc_import_export(IMPX_QUERY) < 0) return false;
    const std::string id = import_text(IMPX_GET_ID);
    return import_text(IMPX_GET_NAME) == patient.patient_name.str() &&
           (id.empty() || id == patient.patient_id.str());
}

ImportLoad import_load_for(const ExamList& list, const CurrentPatientEntry& entry) {
    const SetupBlock& setup = svc_setup_block();
    if (setup.patient_import_path.empty() || setup.patient_import_control.empty())
        return ImportLoad::own;
    const FileStatus side_file = file_probe(exam_import_path(setup, entry.file_name));
    const bool has_none = side_file == FileStatus::not_found;
    if (has_none && entry.file_name == list.import_owner) return ImportLoad::own;
    if (has_none) svc_import_export(IMPX_CLEAR);

    // The shell leaves the exam's own exchange files or none, and says when it couldn't.
    const int restored = svc_import_export(IMPX_RESTORE, entry.file_name);
    const bool in_place =
        restored == 0 || restored == IMPORT_FAULTY || (restored == IMPORT_ABSENT && has_none);
    return in_place ? ImportLoad::own : ImportLoad::unrestored;
}
