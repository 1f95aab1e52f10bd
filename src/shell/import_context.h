// Patient data from an outside import program, which leaves IMPORT.DAT and EXPORT.DAT in the
// import directory.
#pragma once

#include "common/gate/import.h"
#include "common/records/fields.h"

// Records 1 to 3. Without a name nothing is loaded.
struct ImportedPatient {
    Text<30> name;
    Text<30> id;
    Text<21> other_text;
};

ImportedPatient& imported_patient();

// `buffer` is a text to work with, an ImportText to fill, or null.
int shell_import_export(int operation, char* buffer = nullptr);
