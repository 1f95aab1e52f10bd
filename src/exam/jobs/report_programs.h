// The programs that build and show a report.
#pragma once

#include "exam/store/exam_list.h"
#include "exam/store/failure.h"

// The exit code with which a program says that a file was at fault.
constexpr int CHILD_FILE_ERROR = 11;

// The message for a program's exit code, or for its negated DOS error.
Failure child_failure(const std::string& prefix, int result);

// Builds a current exam's page with the import data that is loaded.
Failure pagegen_run(const std::string& report_name);

// Builds a listed exam's page with its own import data. An archived report stays as it is.
Failure report_rebuild(const ExamList& list, const CurrentPatientEntry& entry);

void report_view(const std::string& path);

Failure strip_print(int exam, int page);
