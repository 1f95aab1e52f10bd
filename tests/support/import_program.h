// A stand-in for a site's import program. It writes the next patient's IMPORT.DAT into the import
// directory that it is handed, and EXPORT.DAT only for a patient who has an order. It runs inside
// the box, so its runs repeat exactly, and it takes the patients in turn across runs of the box.
#pragma once

#include <optional>

#include "common/gate/import.h"
#include "platform/programs.h"
#include "support/scratch_drive.h"

struct ImportedRecords {
    std::vector<std::string> records;  // from record 1, the name, on
    std::optional<std::string> order;  // EXPORT.DAT's content; none for a patient without one
};

// The records back to back, each padded to its full size, and empty ones up to those of the patient
// fields.
inline std::string import_file_text(const std::vector<std::string>& records) {
    constexpr size_t PATIENT_RECORDS = 8;
    std::string file;
    for (size_t i = 0; i < std::max(records.size(), PATIENT_RECORDS); ++i) {
        std::string record = i < records.size() ? records[i] : "";
        record.resize(IMPORT_RECORD_SIZE, '\0');
        file += record;
    }
    return file;
}

// Arguments as the shell gives them: the program, the import directory, the code and the text.
inline std::function<int(Arguments)> import_program(const ScratchDrive& drive,
                                                    std::vector<ImportedRecords> patients) {
    return [&drive, patients = std::move(patients)](Arguments arguments) {
        constexpr size_t DIRECTORY_ARGUMENT = 1;
        if (arguments.size() <= DIRECTORY_ARGUMENT || patients.empty()) return 1;
        const std::string turns = drive.beside("import-turns");
        const size_t turn = host_file_text(turns).size();
        write_host_file(turns, std::string(turn + 1, '.'));
        const ImportedRecords& patient = patients[turn % patients.size()];
        const std::string& directory = arguments[DIRECTORY_ARGUMENT];
        drive.write_text(directory + "IMPORT.DAT", import_file_text(patient.records));
        if (patient.order) drive.write_text(directory + "EXPORT.DAT", *patient.order);
        return 0;
    };
}
