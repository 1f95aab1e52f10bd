#include "shell/import_context.h"

#include "common/files/clearing.h"
#include "common/records/import_file.h"
#include "common/records/read_tries.h"
#include "common/records/report_file.h"
#include "platform/files.h"
#include "shell/drivers/spooler.h"
#include "shell/launcher.h"
#include "shell/settings.h"

namespace {

constexpr std::string_view IMPORT_FILE = IMPORT_FILE_NAME;
constexpr std::string_view EXPORT_FILE = EXPORT_FILE_NAME;

using ImportRecord = Text<IMPORT_RECORD_SIZE>;

struct ImportContext {
    ImportedPatient patient;
    std::string directory;  // whose IMPORT.DAT the patient was loaded from
    ImportRecord record;    // the one read last
    size_t continue_at = 0;
};

ImportContext context;

std::string in_import_directory(std::string_view name) {
    return settings.setup.patient_import_path.str() + std::string(name);
}

// The target is replaced whole or not at all, however large the source is.
FileStatus copy_file_blocks(std::string_view source, std::string_view target) {
    return file_copy(source, target, IMPORT_RECORD_SIZE);
}

bool gone(std::string_view name) {
    const FileStatus status = file_remove(in_import_directory(name));
    return status == FileStatus::ok || status == FileStatus::not_found;
}

int give_text(std::string_view text, char* buffer) {
    const size_t length = text.copy(buffer, ImportText().size() - 1);
    buffer[length] = '\0';
    return length;
}

int next_text(char* buffer) {
    const std::string_view text = context.record.view();
    const int length = give_text(text.substr(std::min(context.continue_at, text.size())), buffer);
    context.continue_at += length;
    return length;
}

int read_record_once(int number, char* buffer) {
    File file = File::open(in_import_directory(IMPORT_FILE));
    if (!file) return file.status() == FileStatus::not_found ? IMPORT_ABSENT : IMPORT_UNREADABLE;
    file.seek((number - 1) * IMPORT_RECORD_SIZE);
    context.continue_at = 0;
    const std::optional<size_t> count = file.read(bytes_of(context.record));
    if (count == sizeof context.record) return next_text(buffer);
    context.record = {};
    // A file that ends before the record simply doesn't have it.
    return count ? IMPORT_FAULTY : IMPORT_UNREADABLE;
}

int read_record(int number, char* buffer) {
    if (context.patient.name.empty()) return IMPORT_ABSENT;
    int result = IMPORT_UNREADABLE;
    for (int tries = 0; result == IMPORT_UNREADABLE && tries < FILE_READ_TRIES; ++tries)
        result = read_record_once(number, buffer);
    return result;
}

bool passing(ImportRead result) {
    return result == ImportRead::unopened || result == ImportRead::unreadable;
}

int load() {
    context.patient.name = {};
    ImportHeadRead loaded = import_head_in(in_import_directory(IMPORT_FILE));
    for (int tries = 1; passing(loaded.result) && tries < FILE_READ_TRIES; ++tries)
        loaded = import_head_in(in_import_directory(IMPORT_FILE));
    switch (loaded.result) {
    case ImportRead::read: break;
    case ImportRead::absent:
    case ImportRead::unopened: return IMPORT_ABSENT;
    default: return IMPORT_FAULTY;
    }
    const ImportHead& head = loaded.head;
    context.patient = {head.name, head.id, head.other_text};
    context.directory = settings.setup.patient_import_path.str();
    return 0;
}

// Whether the loaded patient's IMPORT.DAT is still there. One that is, but fails to open, is said,
// so that an exam isn't begun as one without import for a passing fault.
int query() {
    if (context.patient.name.empty()) return IMPORT_ABSENT;
    FileStatus status = FileStatus::failed;
    for (int tries = 0; status == FileStatus::failed && tries < FILE_READ_TRIES; ++tries) {
        const File file = File::open(in_import_directory(IMPORT_FILE));
        status = file ? FileStatus::ok : file.status();
    }
    if (status == FileStatus::ok) return 0;
    return status == FileStatus::not_found ? IMPORT_ABSENT : IMPORT_UNREADABLE;
}

// Nothing is loaded afterwards, and the result is given unless an exchange file stays, which may
// be another exam's.
int forget(int result) {
    context.patient = {};
    const bool import_gone = gone(IMPORT_FILE);
    return gone(EXPORT_FILE) && import_gone ? result : IMPORT_LEFT_OVER;
}

// Too short to load, as opposed to unread for a passing fault.
bool is_short(std::string_view name) {
    return import_head_in(in_import_directory(name)).result == ImportRead::too_short;
}

// 0 when the exam's import copy may stand for its import: it is of the patient that the exam's
// report bears, who may have been renamed since, while import was off or the setup unread. A copy
// too short to load is let through, for the load to say so.
int side_files_owner(const std::string& stem, std::string_view exam) {
    const ImportHeadRead side = import_head_in(stem + "imp");
    if (side.result == ImportRead::absent || side.result == ImportRead::too_short) return 0;
    if (side.result != ImportRead::read) return IMPORT_LEFT_OVER;
    File report = File::open(settings.setup.data_dir.str() + std::string(exam) + ".PDF");
    // Without its report the exam has no patient, and the copy is nobody's.
    if (report.status() == FileStatus::not_found) return IMPORT_ABSENT;
    const std::optional<PatientBlock> patient = report_read_head(std::move(report));
    if (!patient) return IMPORT_LEFT_OVER;
    return import_is_patients(side.head, patient->patient_name.view(), patient->patient_id.view())
               ? 0
               : IMPORT_ABSENT;
}

// The exam's own exchange files take the place of the last ones, or none do: whatever is left
// there may be another patient's, and must never be taken for this exam's. An exam whose import
// is missing or too short to load is left with none, and the result says which.
//
// The last ones go first and IMPORT.DAT comes last, so that a restore cut short leaves no
// IMPORT.DAT beside another exam's EXPORT.DAT for the next start to load.
int restore(std::string_view exam_file) {
    const size_t dot = exam_file.find('.');
    const std::string stem =
        settings.setup.data_dir.str() +
        std::string(dot == std::string_view::npos ? exam_file : exam_file.substr(0, dot + 1));
    if (!gone(IMPORT_FILE) || !gone(EXPORT_FILE)) return forget(IMPORT_LEFT_OVER);
    if (const int owner = side_files_owner(stem, exam_file.substr(0, dot)); owner < 0)
        return forget(owner);
    const FileStatus exported = copy_file_blocks(stem + "exp", in_import_directory(EXPORT_FILE));
    if (exported != FileStatus::ok && exported != FileStatus::not_found)
        return forget(IMPORT_LEFT_OVER);
    const FileStatus imported = copy_file_blocks(stem + "imp", in_import_directory(IMPORT_FILE));
    if (imported != FileStatus::ok)
        return forget(imported == FileStatus::not_found ? IMPORT_ABSENT : IMPORT_LEFT_OVER);
    const int loaded = load();
    if (loaded == 0) return 0;
    return forget(is_short(IMPORT_FILE) ? IMPORT_FAULTY : IMPORT_LEFT_OVER);
}

// An exam keeps the exchange files it was entered with. A copy that fails is said, since the exam
// would otherwise go on without them unnoticed. An import that brought no EXPORT.DAT leaves the
// exam none: an order that the target still holds is of an import before it.
int save(int operation, std::string_view target) {
    const bool is_import = operation == IMPX_SAVE_IMPORT;
    const FileStatus status =
        copy_file_blocks(in_import_directory(is_import ? IMPORT_FILE : EXPORT_FILE), target);
    if (status == FileStatus::ok) return 0;
    if (is_import || status != FileStatus::not_found) return IMPORT_FAULTY;
    const FileStatus removed = file_remove(target);
    return removed == FileStatus::ok || removed == FileStatus::not_found ? 0 : IMPORT_FAULTY;
}

// Only what the program writes in this run is the new patient's: exchange files that stood there
// before are another patient's, or may be, whatever the program leaves of them.
int run_control() {
    const SetupBlock& setup = settings.setup;
    temp_directory_clear(print_queue());
    if (!gone(IMPORT_FILE) || !gone(EXPORT_FILE)) return IMPORT_LEFT_OVER;
    const SpawnResult result = launch_with_window_mode(
        {setup.patient_import_control.str(), setup.patient_import_path.str(),
         std::to_string(setup.patient_import_code), '"' + setup.patient_import_text.str() + '"'});
    return result.started() ? 0 : IMPORT_ABSENT;
}

int with_given_text(int operation, std::string_view text) {
    if (operation == IMPX_RESTORE) return restore(text);
    if (operation == IMPX_MATCH_NAME)
        return text.starts_with(context.patient.name.view()) ? 0 : IMPORT_ABSENT;
    return save(operation, text);
}

int without_given_text(int operation, char* buffer) {
    const ImportedPatient& patient = context.patient;
    switch (operation) {
    case IMPX_GET_NAME:
    case IMPX_GET_ID:
        if (buffer == nullptr) return IMPORT_ABSENT;
        give_text((operation == IMPX_GET_NAME ? patient.name : patient.id).view(), buffer);
        return 0;
    case IMPX_CLEAR: {
        const bool emptied = directory_clear(in_import_directory(""));
        context.patient.name = {};
        return emptied ? 0 : IMPORT_LEFT_OVER;
    }
    case IMPX_QUERY: return query();
    case IMPX_RUN_CONTROL: return run_control();
    case IMPX_LOAD: return load();
    case IMPX_NEXT_TEXT: return buffer != nullptr ? next_text(buffer) : IMPORT_FAULTY;
    default:
        const bool is_record = operation >= 1 && operation <= IMPORT_RECORDS;
        return is_record && buffer != nullptr ? read_record(operation, buffer) : IMPORT_FAULTY;
    }
}

}  // namespace

ImportedPatient& imported_patient() {
    return context.patient;
}

int shell_import_export(int operation, char* buffer) {
    const SetupBlock& setup = settings.setup;
    if (!setup_imports(setup)) return IMPORT_ABSENT;
    // The patient's records are in the directory they were loaded from, and whatever stands in
    // another one that the setup now names is another patient's, or may be.
    if (context.directory != setup.patient_import_path.str()) context.patient = {};
    if (operation == IMPX_RESTORE || operation == IMPX_MATCH_NAME ||
        operation == IMPX_SAVE_IMPORT || operation == IMPX_SAVE_EXPORT) {
        return buffer != nullptr ? with_given_text(operation, buffer) : IMPORT_ABSENT;
    }
    if (buffer != nullptr) buffer[0] = '\0';
    return without_given_text(operation, buffer);
}
