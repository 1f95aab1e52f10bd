// Exams taken on the sample's protocols, as the study programs leave them, and their reports.
#pragma once

#include <vector>

#include "common/records/study_file.h"
#include "common/records/test_data.h"

// The sample protocols, and one of the result texts that only outside programs take.
std::vector<std::vector<uint8_t>> seed_protocols();

std::vector<StudyRecord> records_of(std::span<const uint8_t> protocol);

// What the study program of this record would have left for it as record `index` of protocol
// `number`; a record of no test gets an empty one.
TestDataRecord captured_test(const StudyRecord& record, int number, int index);

// Protocol `number` of the drive taken as exam `number`: its page as PAGEGEN builds it.
std::vector<uint8_t> built_report(int number);
