/*
 * Makes the short text that the page list shows for each test. page_values_read reads one data
 * file per row into a shared record and passes it to page_value, which picks a pressure, the
 * stored result text or a length by the row's type.
 */
#include "exam/store/page_values.h"

namespace {

constexpr size_t VALUE_WIDTH = 5;
constexpr int LARGEST_VALUE = 999;

std::string page_value_length(const TestDataRecord& test) {
    // A start below -1 counts as -1, so an end of 99 then gives 100 samples.
    const int samples = test.view_end - std::max<int>(test.view_start, -1);
    const int length = samples * CHART_MILLIMETRES / CHART_SAMPLES;
    // The limit keeps the text within five characters, "999mm" at most; an end before the start
    // gives "0mm".
    return std::to_string(std::clamp(length, 0, LARGEST_VALUE)) + "mm";
}

std::string page_value_pressure(const TestDataRecord& test) {
    if (!test.output_text.empty()) return std::string(test.output_text.view());
    const int pressure = test.value_at(test.view_end);
    return pressure > LARGEST_VALUE ? "***" : std::to_string(pressure).substr(0, VALUE_WIDTH);
}

}  // namespace

std::string page_value(StudyRecordType type, const TestDataRecord& test) {
    if (test.deleted()) return "D";
    switch (type) {
    case STUDY_REC_SOLO_CUFF:
    case STUDY_REC_PAIR_CUFF: return page_value_pressure(test);
    case STUDY_REC_NOTE:
    case STUDY_REC_HEAT:
    case STUDY_REC_TIMER: return test.result_text.str().substr(0, VALUE_WIDTH);
    default: return page_value_length(test);
    }
}

bool page_values_read(const SetupBlock& setup, int exam, std::span<PageRow> rows) {
    bool all_known = true;
    TestDataRecord test;
    for (PageRow& row : rows) {
        File file = File::open(test_data_path(setup, row.record_number, exam));
        const bool whole = file.read_exactly(bytes_of(test));
        row.value = whole ? page_value(row.record_type, test) : "";
        // A missing file leaves the row empty but still counts as known; other failed reads make
        // the result false.
        all_known = all_known && (whole || file.status() == FileStatus::not_found);
    }
    return all_known;
}

bool page_rows_all_blank(std::span<const PageRow> rows) {
    // An empty value counts as blank, and so does a list without rows.
    return std::ranges::all_of(rows, [](const PageRow& row) {
        return row.value.find_first_not_of(' ') == std::string::npos;
    });
}
