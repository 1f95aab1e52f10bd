// The exchange files that the outside import program writes, and the one rule that says whose
// patient data they hold.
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
    ImportRead result = ImportRead::absent;
    ImportHead head;  // empty unless read
};

ImportHeadRead import_head_in(std::string_view path);

// Whether the import that gives this name and ID is of the patient who bears these. An import
// without a name is nobody's. With an ID the patient keeps it while the ID stays the same and the
// name begins with the imported one, since an operator may add to a name ("JR", a second name).
// Without an ID the name is all there is to go by, and it must stay the same: SMITHSON, or SMITH
// JANE, is not SMITH.
bool import_is_patients(const ImportHead& imported, std::string_view name, std::string_view id);
