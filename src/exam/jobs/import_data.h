// The imported patient's data, which the shell holds, and an exam's own copy of it.
#pragma once

#include "exam/store/exam_list.h"
#include "exam/store/patient_fields.h"

// None while no patient is loaded.
std::optional<ImportedFields> import_fields();

// Whether a patient is loaded, and this name begins with that patient's.
bool import_is_of(const std::string& patient_name);

void import_save_with(const std::string& report_name);

// Loads a listed exam's import data, or none, in place of whatever was loaded. False when the exam
// has some that couldn't be loaded.
bool import_load_for(const ExamList& list, const CurrentPatientEntry& entry);
