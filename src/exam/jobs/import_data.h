// The imported patient's data, which the shell holds, and an exam's own copy of it.
#pragma once

#include "exam/store/exam_list.h"
#include "exam/store/patient_fields.h"

// None while no patient is loaded. Fields that aren't whole must not be taken for what the
// import gave.
std::optional<ImportedFields> import_fields();

// Whether the loaded import is of the patient whom this block names, by the one rule of whose an
// import is: with an ID, the same ID and a name that begins with the imported one; without, the
// same name.
bool import_loaded_is_patients(const PatientBlock& patient);

enum class ImportSettled : uint8_t {
    kept,     // the exam keeps the import it had, or it had none
    dropped,  // it had one, or one was loaded for it, and that isn't its patient's: it is gone
    failed,   // it couldn't be settled, and the patient data mustn't be saved
};

// An exam keeps import data only while its patient is the one that the import gave: then the
// exchange files are copied with it, and otherwise its own go and the loaded import is forgotten.
// Its own go too when import is off: they would be handed on once it is on again.
ImportSettled import_settle_for(const std::string& report_name, const PatientBlock& patient);

enum class ImportLoad : uint8_t {
    own,         // the exam's own import data is loaded, or none: it has none, or one too short
    unrestored,  // none is, and the import directory may still hold what isn't the exam's
};

// Loads a listed exam's import data, or none, in place of whatever was loaded. Side files that
// aren't the patient's its report bears go first, whether import is on or not.
ImportLoad import_load_for(const CurrentPatientEntry& entry);

// With import off nothing puts an exam's own exchange files in place, so any that stand in the
// import directory, where export programs take them from, are another exam's, or may be.
bool import_directory_holds_others(const SetupBlock& setup);
