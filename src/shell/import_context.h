// Patient data from an outside import program, which leaves IMPORT.DAT and EXPORT.DAT in the
// import directory.
#pragma once

#include "common/gate/import.h"
#include "common/records/import_file.h"

// Records 1 to 3 of the loaded import. Without a name nothing is loaded.
ImportHead& imported_patient();

// `buffer` is a text to work with, an ImportText to fill, or null. An ImportResult, or the length
// of a text given.
int shell_import_export(int operation, char* buffer = nullptr);
