// The page list's value column: five characters on each page's result.
#pragma once

#include "exam/store/protocol.h"

std::string page_value(StudyRecordType type, const TestDataRecord& test);

// Reads the rows' values afresh. False when a test file that is there, or may be, gave none.
bool page_values_read(const SetupBlock& setup, int exam, std::span<PageRow> rows);

bool page_rows_all_blank(std::span<const PageRow> rows);
