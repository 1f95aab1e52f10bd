// The exchange files that the outside import program writes, an exam's own copy of them, and the
// one rule that says whose patient data they hold.
#pragma once

#include "common/records/fields.h"

constexpr std::string_view IMPORT_FILE_NAME = "IMPORT.DAT";
constexpr std::string_view EXPORT_FILE_NAME = "EXPORT.DAT";

// Each record of IMPORT.DAT is a text of this many bytes.
constexpr int IMPORT_RECORD_SIZE = 4920;

// Records 1 to 3 of an import: the patient's name, ID and the site's other text.
struct ImportHead {
    Text<30> name;
    Text<30> id;
    Text<21> other_text;
};

enum class ImportRead : uint8_t {
    read,
    absent,      // there is no such file
    unopened,    // it is there, or may be, but didn't open
    too_short,   // it ends before its third record does
    unreadable,  // a read failed
};

struct ImportHeadRead {
    ImportRead result = ImportRead::unreadable;  // until read, nothing can be taken from it
    ImportHead head;                             // empty unless read
};

// Tried again at once while the file is there, or may be, and fails to open or read: a fault
// that passes must not make an exam's own import look unreadable.
ImportHeadRead import_head_read(std::string_view path);

// Whether the import that gives this name and ID is of the patient who bears these. An import
// without a name is nobody's. With an ID the patient keeps it while the ID stays the same and the
// name begins with the imported one, since an operator may add to a name ("JR", a second name).
// Without an ID the name is all there is to go by, and it must stay the same: SMITHSON, or SMITH
// JANE, is not SMITH.
bool import_is_patients(const ImportHead& imported, std::string_view name, std::string_view id);

// An exam's own copy of the exchange files it was entered with: N.imp and N.exp beside its report.
struct ImportCopy {
    std::string import;
    std::string order;
};

// The copy of the exam whose files are named `exam`, as "12" for 12.PDF.
ImportCopy import_copy_of(std::string_view data_dir, std::string_view exam);

// Whose an exam's copy is, to the patient whom its report names now.
enum class CopyVerdict : uint8_t {
    none,       // the exam holds neither file
    too_short,  // an import too short to load: nobody's data can be taken from it
    patients,   // the patient's own, and whole: it may be put back and used
    foreign,    // another patient's, or an order without its import, which names nobody: it goes
    unread,     // it couldn't be read, and may be the patient's: it must neither go nor be used
};

// A patient without a name, as of an exam without a report, owns no copy.
CopyVerdict import_copy_verdict(const ImportCopy& copy, std::string_view name, std::string_view id);
