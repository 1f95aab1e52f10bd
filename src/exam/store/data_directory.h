// The current exams. Exam N is its report N.PDF, its identity 0.N, a file k.N for each test, and
// the import's side files N.imp and N.exp. Only "not found" ever counts as a missing file.
#pragma once

#include "common/records/import_file.h"
#include "exam/store/exam_list.h"

// "12.PDF" for exam 12, and "12" for that.
std::string exam_report_name(int exam);
std::string exam_stem(const std::string& report_name);

ImportCopy exam_import_copy(const SetupBlock& setup, const std::string& report_name);

// The first of the exam's identity and test files; each of them names the protocol.
std::optional<TestDataRecord> exam_first_record(const SetupBlock& setup,
                                                const std::string& report_name);

// Lists the exams by date, and deletes reports without an exam and files without a report.
void patient_list_scan(const SetupBlock& setup, ExamList& list);

// Deletes the report and the side files; the next scan takes the rest. False, with nothing
// deleted, when the report won't go.
bool exam_delete_report(const SetupBlock& setup, const std::string& report_name);

// The same, and the identity and test files too.
bool exam_delete(const SetupBlock& setup, const std::string& report_name);

// Deletes N.imp and N.exp. False when either may be left.
bool exam_delete_side_files(const SetupBlock& setup, const std::string& report_name);

// Deletes all but the report. False when something may be left.
bool exam_delete_leftovers(const SetupBlock& setup, const std::string& report_name);
