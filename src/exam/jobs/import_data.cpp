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

bool import_configured(const SetupBlock& setup) {
    return setup_names_directory(setup.patient_import_path.str()) &&
           !setup.patient_import_control.empty();
}

// False when a copy failed: the exam would lack what its export and report need.
bool import_save_with(const std::string& report_name) {
    const SetupBlock& setup = svc_setup_block();
    return svc_import_export(IMPX_SAVE_EXPORT, exam_export_path(setup, report_name)) >= 0 &&
           svc_import_export(IMPX_SAVE_IMPORT, exam_import_path(setup, report_name)) >= 0;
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
bool import_belongs_to(const PatientBlock& patient) {
    const std::string name = import_text(IMPX_GET_NAME);
    const std::string id = import_text(IMPX_GET_ID);
    return !name.empty() && name == patient.patient_name.str() &&
           (id.empty() || id == patient.patient_id.str());
}

bool import_settle_for(const std::string& report_name, const PatientBlock& patient) {
    const SetupBlock& setup = svc_setup_block();
    if (!import_configured(setup)) return true;
    // An exam's own import data decides, whatever was loaded last.
    const FileStatus side_file = file_probe(exam_import_path(setup, report_name));
    if (side_file != FileStatus::ok && side_file != FileStatus::not_found) return false;
    if (side_file == FileStatus::ok &&
        svc_import_export(IMPX_RESTORE, report_name) == IMPORT_LEFT_OVER) {
        return false;
    }
    if (import_belongs_to(patient)) return import_save_with(report_name);
    svc_import_export(IMPX_CLEAR);
    return exam_delete_side_files(setup, report_name);
}

ImportLoad import_load_for(const ExamList& list, const CurrentPatientEntry& entry) {
    const SetupBlock& setup = svc_setup_block();
    if (!import_configured(setup)) return ImportLoad::own;
    const FileStatus side_file = file_probe(exam_import_path(setup, entry.file_name));
    const bool has_none = side_file == FileStatus::not_found;
    // Only while its import is still loaded: whatever stands in the directory otherwise may be
    // what another exam's restore or a failed clear left.
    const bool owns_loaded =
        entry.file_name == list.import_owner && !import_text(IMPX_GET_NAME).empty();
    if (has_none && owns_loaded) return ImportLoad::own;
    if (has_none) svc_import_export(IMPX_CLEAR);

    // The shell leaves the exam's own exchange files or none, and says when it couldn't.
    const int restored = svc_import_export(IMPX_RESTORE, entry.file_name);
    const bool in_place =
        restored == 0 || restored == IMPORT_FAULTY || (restored == IMPORT_ABSENT && has_none);
    return in_place ? ImportLoad::own : ImportLoad::unrestored;
}
