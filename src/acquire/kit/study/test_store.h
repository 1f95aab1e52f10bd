// The files of the tests of a run, by their record numbers.
#pragma once

#include "acquire/kit/study/study_run.h"
#include "common/records/test_data.h"

TestLoad test_file_load(const StudyRun& run, int record, TestDataRecord& test);

// Replaces the file whole. A failure leaves the old one, and is shown until the operator says OK.
bool test_file_save(const StudyRun& run, int record, const TestDataRecord& test);

void test_file_delete(const StudyRun& run, int record);
