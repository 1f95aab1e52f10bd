#include "exam/jobs/import_data.h"

#include "common/gate/client.h"
#include "common/records/import_file.h"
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

// What an exam's own copy of an import is to the patient its report now bears.
enum class SideFiles : uint8_t {
    none,      // it has none, or an import too short to load, which the shell never hands on
    patients,  // they are the patient's
    foreign,   // another patient's: the exam was renamed while nothing could settle it
    unknown,   // the copy couldn't be read
};

// An order whose import is gone, as when the station stopped between the two removals, is of
// nobody whom the exam's report still names.
SideFiles order_alone(const SetupBlock& setup, const std::string& report_name) {
    switch (file_probe(exam_export_path(setup, report_name))) {
    case FileStatus::not_found: return SideFiles::none;
    case FileStatus::ok: return SideFiles::foreign;
    default: return SideFiles::unknown;
    }
}

SideFiles side_files_of(const SetupBlock& setup, const std::string& report_name,
                        const PatientBlock& patient) {
    const ImportHeadRead side = import_head_in(exam_import_path(setup, report_name));
    switch (side.result) {
    case ImportRead::read:
        return import_is_patients(side.head, patient.patient_name.view(), patient.patient_id.view())
                   ? SideFiles::patients
                   : SideFiles::foreign;
    case ImportRead::absent: return order_alone(setup, report_name);
    case ImportRead::too_short: return SideFiles::none;
    default: return SideFiles::unknown;
    }
}

// Side files that aren't the patient's go, whatever the setup says now or said when they were
// made: import may be switched on again, or the setup file read, and nothing may hand them on.
// False when they may stay.
bool side_files_settle(const SetupBlock& setup, const std::string& report_name,
                       const PatientBlock& patient) {
    switch (side_files_of(setup, report_name, patient)) {
    case SideFiles::foreign: return exam_delete_side_files(setup, report_name);
    case SideFiles::unknown: return false;
    default: return true;
    }
}

// False when a copy failed: the exam would lack what its export and report need.
bool import_save_with(const std::string& report_name) {
    const SetupBlock& setup = svc_setup_block();
    return svc_import_export(IMPX_SAVE_EXPORT, exam_export_path(setup, report_name)) >= 0 &&
           svc_import_export(IMPX_SAVE_IMPORT, exam_import_path(setup, report_name)) >= 0;
}

}  // namespace

std::optional<ImportedFields> import_fields() {
    const int query = svc_import_export(IMPX_QUERY);
    if (query < 0 && query != IMPORT_UNREADABLE) return std::nullopt;
    ImportedFields imported{import_text(IMPX_GET_NAME), import_text(IMPX_GET_ID)};
    // A patient is loaded, but the file of the records couldn't be opened.
    imported.whole = query == 0;
    if (!imported.whole) return imported;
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
    const ImportHead loaded{import_text(IMPX_GET_NAME), import_text(IMPX_GET_ID)};
    return import_is_patients(loaded, patient.patient_name.view(), patient.patient_id.view());
}

bool import_settle_for(const std::string& report_name, const PatientBlock& patient) {
    const SetupBlock& setup = svc_setup_block();
    if (!setup_imports(setup)) return side_files_settle(setup, report_name, patient);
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
    const std::optional<PatientBlock> patient =
        report_read_head(File::open(setup.data_dir.str() + entry.file_name));
    if (!patient || !side_files_settle(setup, entry.file_name, *patient)) {
        svc_import_export(IMPX_CLEAR);
        return ImportLoad::unrestored;
    }
    if (!setup_imports(setup)) return ImportLoad::own;
    const FileStatus side_file = file_probe(exam_import_path(setup, entry.file_name));
    const bool has_none = side_file == FileStatus::not_found;
    // Only while its import is still loaded, and still its patient's: whatever stands in the
    // directory otherwise may be what another exam's restore or a failed clear left.
    const bool owns_loaded = entry.file_name == list.import_owner && import_belongs_to(*patient);
    if (has_none && owns_loaded) return ImportLoad::own;
    if (has_none) svc_import_export(IMPX_CLEAR);

    // The shell leaves the exam's own exchange files or none, and says when it couldn't.
    const int restored = svc_import_export(IMPX_RESTORE, entry.file_name);
    const bool in_place =
        restored == 0 || restored == IMPORT_FAULTY || (restored == IMPORT_ABSENT && has_none);
    return in_place ? ImportLoad::own : ImportLoad::unrestored;
}

bool import_directory_holds_others(const SetupBlock& setup) {
    const std::string directory = setup.patient_import_path.str();
    if (setup_imports(setup) || !setup_names_directory(directory)) return false;
    return file_probe(directory + std::string(IMPORT_FILE_NAME)) != FileStatus::not_found ||
           file_probe(directory + std::string(EXPORT_FILE_NAME)) != FileStatus::not_found;
}
