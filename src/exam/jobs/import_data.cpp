#include "exam/jobs/import_data.h"

#include "common/gate/client.h"
#include "common/records/import_file.h"
#include "exam/store/data_directory.h"

namespace {

std::string import_text(int operation) {
    ImportText text{};
    return import_gave_text(svc_import_export(operation, text)) ? text.data() : "";
}

// A record that the file doesn't reach is one that the import program didn't give.
std::optional<std::string> record_text(int record) {
    ImportText text{};
    const int result = svc_import_export(record, text);
    if (result == IMPORT_UNREADABLE) return std::nullopt;
    return import_gave_text(result) ? text.data() : "";
}

CopyVerdict copy_verdict(const SetupBlock& setup, const std::string& report_name,
                         const PatientBlock& patient) {
    return import_copy_verdict(exam_import_copy(setup, report_name), patient.patient_name.view(),
                               patient.patient_id.view());
}

// Side files that aren't the patient's go, whatever the setup says now or said when they were
// made: import may be switched on again, or the setup file read, and nothing may hand them on.
ImportSettled side_files_settle(const SetupBlock& setup, const std::string& report_name,
                                const PatientBlock& patient) {
    switch (copy_verdict(setup, report_name, patient)) {
    case CopyVerdict::foreign:
        return exam_delete_side_files(setup, report_name) ? ImportSettled::dropped
                                                          : ImportSettled::failed;
    case CopyVerdict::unread: return ImportSettled::failed;
    default: return ImportSettled::kept;
    }
}

// False when a copy failed: the exam would lack what its export and report need.
bool import_save_with(const std::string& report_name) {
    const ImportCopy copy = exam_import_copy(svc_setup_block(), report_name);
    return svc_import_export(IMPX_SAVE_EXPORT, copy.order) == IMPORT_DONE &&
           svc_import_export(IMPX_SAVE_IMPORT, copy.import) == IMPORT_DONE;
}

}  // namespace

std::optional<ImportedFields> import_fields() {
    const int query = svc_import_export(IMPX_QUERY);
    if (query != IMPORT_DONE && query != IMPORT_UNREADABLE) return std::nullopt;
    ImportedFields imported{import_text(IMPX_GET_NAME), import_text(IMPX_GET_ID)};
    // A patient is loaded, but the file of the records couldn't be opened.
    imported.whole = query == IMPORT_DONE;
    if (!imported.whole) return imported;
    for (int field = 0; field < PATIENT_FIELDS; ++field) {
        const std::optional<std::string> text = record_text(field + 1);
        imported.records[field] = text.value_or("");
        imported.whole = imported.whole && text.has_value();
    }
    return imported;
}

bool import_loaded_is_patients(const PatientBlock& patient) {
    return import_loaded_is_patients(patient.patient_name.view(), patient.patient_id.view());
}

ImportSettled import_settle_for(const std::string& report_name, const PatientBlock& patient) {
    const SetupBlock& setup = svc_setup_block();
    if (!setup_imports(setup)) return side_files_settle(setup, report_name, patient);
    // An exam's own import data decides, whatever was loaded last.
    const FileStatus side_file = file_probe(exam_import_copy(setup, report_name).import);
    if (side_file != FileStatus::ok && side_file != FileStatus::not_found)
        return ImportSettled::failed;
    if (side_file == FileStatus::ok &&
        svc_import_export(IMPX_RESTORE, report_name) == IMPORT_LEFT_OVER) {
        return ImportSettled::failed;
    }
    const ImportHead loaded = import_loaded_head();
    const std::string_view name = patient.patient_name.view();
    if (import_is_patients(loaded, name, patient.patient_id.view()))
        return import_save_with(report_name) ? ImportSettled::kept : ImportSettled::failed;
    const bool had_one = side_file == FileStatus::ok || !loaded.name.empty();
    svc_import_export(IMPX_CLEAR);
    if (!exam_delete_side_files(setup, report_name)) return ImportSettled::failed;
    return had_one ? ImportSettled::dropped : ImportSettled::kept;
}

ImportLoad import_load_for(const CurrentPatientEntry& entry) {
    const SetupBlock& setup = svc_setup_block();
    const std::optional<PatientBlock> patient =
        report_read_head(File::open(setup.data_dir.str() + entry.file_name));
    if (!patient || side_files_settle(setup, entry.file_name, *patient) == ImportSettled::failed) {
        svc_import_export(IMPX_CLEAR);
        return ImportLoad::unrestored;
    }
    if (!setup_imports(setup)) return ImportLoad::own;
    const FileStatus side_file = file_probe(exam_import_copy(setup, entry.file_name).import);
    const bool has_none = side_file == FileStatus::not_found;
    if (has_none) svc_import_export(IMPX_CLEAR);

    // The shell leaves the exam's own exchange files or none, and says when it couldn't.
    const int restored = svc_import_export(IMPX_RESTORE, entry.file_name);
    const bool in_place = restored == IMPORT_DONE || restored == IMPORT_FAULTY ||
                          (restored == IMPORT_ABSENT && has_none);
    return in_place ? ImportLoad::own : ImportLoad::unrestored;
}

bool import_directory_holds_others(const SetupBlock& setup) {
    const std::string directory = setup.patient_import_path.str();
    if (setup_imports(setup) || !setup_names_directory(directory)) return false;
    return file_probe(directory + std::string(IMPORT_FILE_NAME)) != FileStatus::not_found ||
           file_probe(directory + std::string(EXPORT_FILE_NAME)) != FileStatus::not_found;
}
