#include "shell/import_context.h"

#include "common/files/clearing.h"
#include "common/records/read_tries.h"
#include "common/records/report_file.h"
#include "common/text/text.h"
#include "platform/files.h"
#include "shell/drivers/spooler.h"
#include "shell/launcher.h"
#include "shell/settings.h"

namespace {

constexpr std::string_view IMPORT_FILE = IMPORT_FILE_NAME;
constexpr std::string_view EXPORT_FILE = EXPORT_FILE_NAME;

using ImportRecord = Text<IMPORT_RECORD_SIZE>;

struct ImportContext {
    ImportHead patient;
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

// True when the file is no longer there.
bool exchange_file_remove(std::string_view name) {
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

// Reads by `read_once` while what it gives may be a passing fault, at most FILE_READ_TRIES times.
// The tries follow each other at once: a fault that the operator never sees must leave the exam
// as it would have been, and a pause would shift whatever the devices stream into it from then on.
template <typename Read, typename Passing>
auto tried(Read read_once, Passing may_pass) {
    auto result = read_once();
    for (int tries = 1; may_pass(result) && tries < FILE_READ_TRIES; ++tries) result = read_once();
    return result;
}

bool is_unreadable(int result) {
    return result == IMPORT_UNREADABLE;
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
    return tried([&] { return read_record_once(number, buffer); }, is_unreadable);
}

int load() {
    context.patient.name = {};
    const ImportHeadRead loaded = import_head_read(in_import_directory(IMPORT_FILE));
    switch (loaded.result) {
    case ImportRead::read: break;
    case ImportRead::absent:
    case ImportRead::unopened: return IMPORT_ABSENT;
    default: return IMPORT_FAULTY;
    }
    context.patient = loaded.head;
    context.directory = settings.setup.patient_import_path.str();
    return IMPORT_DONE;
}

FileStatus open_status(std::string_view name) {
    const File file = File::open(in_import_directory(name));
    return file ? FileStatus::ok : file.status();
}

// Whether the loaded patient's IMPORT.DAT is still there. One that is, but fails to open, is said,
// so that an exam isn't begun as one without import for a passing fault.
int query() {
    if (context.patient.name.empty()) return IMPORT_ABSENT;
    const FileStatus status = tried([] { return open_status(IMPORT_FILE); },
                                    [](FileStatus once) { return once == FileStatus::failed; });
    if (status == FileStatus::ok) return IMPORT_DONE;
    return status == FileStatus::not_found ? IMPORT_ABSENT : IMPORT_UNREADABLE;
}

// Nothing is loaded afterwards, and the result is given unless an exchange file stays, which may
// be another exam's.
int forget(int result) {
    context.patient = {};
    const bool import_gone = exchange_file_remove(IMPORT_FILE);
    return exchange_file_remove(EXPORT_FILE) && import_gone ? result : IMPORT_LEFT_OVER;
}

// The patient whom the exam's report names now; one without a name when it has no report, so
// that its copy is nobody's. None when the report can't be read.
std::optional<PatientBlock> patient_of(int exam) {
    File report = File::open(report_path(settings.setup, exam));
    if (report.status() == FileStatus::not_found) return PatientBlock{};
    return report_read_head(std::move(report));
}

// The result of a restore that puts nothing back, by what the exam's copy is.
int unrestored(CopyVerdict verdict) {
    switch (verdict) {
    case CopyVerdict::none:
    case CopyVerdict::foreign: return IMPORT_ABSENT;
    case CopyVerdict::too_short: return IMPORT_FAULTY;
    default: return IMPORT_LEFT_OVER;
    }
}

// The exam's own exchange files take the place of the last ones, or none do: whatever is left
// there may be another patient's, and must never be taken for this exam's. An exam whose copy
// isn't its patient's, or is too short to load, is left with none, and the result says which. The
// exam is named by its report, as 12.PDF, or by its number.
//
// The last ones go first and IMPORT.DAT comes last, so that a restore cut short leaves no
// IMPORT.DAT beside another exam's EXPORT.DAT for the next start to load.
int restore(std::string_view exam_file) {
    const int number = leading_number(exam_file);
    if (!exchange_file_remove(IMPORT_FILE) || !exchange_file_remove(EXPORT_FILE))
        return forget(IMPORT_LEFT_OVER);
    const std::optional<PatientBlock> patient = patient_of(number);
    if (!patient) return forget(IMPORT_LEFT_OVER);
    const ImportCopy copy = import_copy_of(settings.setup.data_dir.view(), std::to_string(number));
    const CopyVerdict verdict =
        import_copy_verdict(copy, patient->patient_name.view(), patient->patient_id.view());
    if (verdict != CopyVerdict::patients) return forget(unrestored(verdict));
    const FileStatus exported = copy_file_blocks(copy.order, in_import_directory(EXPORT_FILE));
    if (exported != FileStatus::ok && exported != FileStatus::not_found)
        return forget(IMPORT_LEFT_OVER);
    if (copy_file_blocks(copy.import, in_import_directory(IMPORT_FILE)) != FileStatus::ok)
        return forget(IMPORT_LEFT_OVER);
    const int loaded = load();
    return loaded == IMPORT_DONE ? IMPORT_DONE : forget(IMPORT_LEFT_OVER);
}

// An exam keeps the exchange files it was entered with. A copy that fails is said, since the exam
// would otherwise go on without them unnoticed. An import that brought no EXPORT.DAT leaves the
// exam none: an order that the target still holds is of an import before it.
int save(int operation, std::string_view target) {
    const bool is_import = operation == IMPX_SAVE_IMPORT;
    const FileStatus status =
        copy_file_blocks(in_import_directory(is_import ? IMPORT_FILE : EXPORT_FILE), target);
    if (status == FileStatus::ok) return IMPORT_DONE;
    if (is_import || status != FileStatus::not_found) return IMPORT_FAULTY;
    const FileStatus removed = file_remove(target);
    return removed == FileStatus::ok || removed == FileStatus::not_found ? IMPORT_DONE
                                                                         : IMPORT_FAULTY;
}

// Only what the program writes in this run is the new patient's: exchange files that stood there
// before are another patient's, or may be, whatever the program leaves of them.
int run_control() {
    const SetupBlock& setup = settings.setup;
    temp_directory_clear(print_queue());
    if (!exchange_file_remove(IMPORT_FILE) || !exchange_file_remove(EXPORT_FILE))
        return IMPORT_LEFT_OVER;
    const SpawnResult result = launch_with_window_mode(
        {setup.patient_import_control.str(), setup.patient_import_path.str(),
         std::to_string(setup.patient_import_code), '"' + setup.patient_import_text.str() + '"'});
    return result.started() ? IMPORT_DONE : IMPORT_ABSENT;
}

int with_given_text(int operation, std::string_view text) {
    if (operation == IMPX_RESTORE) return restore(text);
    if (operation == IMPX_MATCH_NAME)
        return text.starts_with(context.patient.name.view()) ? IMPORT_DONE : IMPORT_ABSENT;
    return save(operation, text);
}

int without_given_text(int operation, char* buffer) {
    const ImportHead& patient = context.patient;
    switch (operation) {
    case IMPX_GET_NAME:
    case IMPX_GET_ID:
        if (buffer == nullptr) return IMPORT_ABSENT;
        give_text((operation == IMPX_GET_NAME ? patient.name : patient.id).view(), buffer);
        return IMPORT_DONE;
    case IMPX_CLEAR: {
        const bool emptied = directory_clear(in_import_directory(""));
        context.patient.name = {};
        return emptied ? IMPORT_DONE : IMPORT_LEFT_OVER;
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

ImportHead& imported_patient() {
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
