/*
 * Reads the first three records of an import and judges whose data an exam's copy holds. A
 * readable import is matched against the patient's name and ID, while an absent one leaves the
 * order file to decide. Files that still fail to open or read are reported as unread, apart from
 * foreign, so that a fault does not condemn a patient's copy.
 */
#include "common/records/import_file.h"

#include "common/records/read_tries.h"
#include "platform/files.h"

namespace {

constexpr size_t HEAD_RECORDS = 3;

using ImportRecord = Text<IMPORT_RECORD_SIZE>;

// An order whose import is gone, as when the station stopped between the two removals, is of
// nobody whom the exam's report could name.
CopyVerdict order_alone(const ImportCopy& copy) {
    switch (file_probe(copy.order)) {
    case FileStatus::not_found: return CopyVerdict::none;
    case FileStatus::ok: return CopyVerdict::foreign;
    default: return CopyVerdict::unread;
    }
}

// The file is there, or may be, and may read at the next try.
bool may_pass(ImportRead result) {
    return result == ImportRead::unopened || result == ImportRead::unreadable;
}

ImportHeadRead head_read_once(std::string_view path) {
    File file = File::open(path);
    if (!file) {
        return {file.status() == FileStatus::not_found ? ImportRead::absent : ImportRead::unopened};
    }
    std::array<ImportRecord, HEAD_RECORDS> records;
    const std::optional<size_t> count = file.read(bytes_of(records));
    if (!count) return {ImportRead::unreadable};
    // All three records must be whole, 3 * 4920 = 14760 bytes; one byte less is too short, even if
    // the name arrived.
    if (*count < sizeof records) return {ImportRead::too_short};
    return {ImportRead::read, {records[0].view(), records[1].view(), records[2].view()}};
}

}  // namespace

ImportHeadRead import_head_read(std::string_view path) {
    ImportHeadRead read = head_read_once(path);
    // The first read counts as a try. Absent and too short are final answers and end the loop at
    // once.
    for (int tries = 1; may_pass(read.result) && tries < FILE_READ_TRIES; ++tries)
        read = head_read_once(path);
    return read;
}

bool import_is_patients(const ImportHead& imported, std::string_view name, std::string_view id) {
    const std::string_view imported_name = imported.name.view();
    const std::string_view imported_id = imported.id.view();
    // Without this an empty imported name, being a prefix of every name, would match whoever
    // shares the ID.
    if (imported_name.empty()) return false;
    if (imported_id.empty()) return name == imported_name;
    return name.starts_with(imported_name) && id == imported_id;
}

ImportCopy import_copy_of(std::string_view data_dir, std::string_view exam) {
    const std::string stem = std::string(data_dir) + std::string(exam);
    return {stem + ".imp", stem + ".exp"};
}

CopyVerdict import_copy_verdict(const ImportCopy& copy, std::string_view name,
                                std::string_view id) {
    const ImportHeadRead side = import_head_read(copy.import);
    switch (side.result) {
    case ImportRead::read:
        return import_is_patients(side.head, name, id) ? CopyVerdict::patients
                                                       : CopyVerdict::foreign;
    case ImportRead::absent: return order_alone(copy);
    case ImportRead::too_short: return CopyVerdict::too_short;
    default: return CopyVerdict::unread;
    }
}
