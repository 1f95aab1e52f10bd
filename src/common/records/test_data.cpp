/*
 * Builds the path of a test's data file, reads that file back and scales a status value for
 * display. A deleted test loads as valid without a look at its review window.
 */
#include "common/records/test_data.h"

namespace {

// An empty test passes only with a negative view_start, such as -1.
bool window_is_sound(const TestDataRecord& test) {
    return test.sample_count <= TEST_MAX_SAMPLES && test.view_start <= test.view_end &&
           (test.view_end < test.sample_count || test.sample_count == 0) &&
           test.view_start < test.sample_count;
}

}  // namespace

std::string test_data_path(const SetupBlock& setup, int record, int exam) {
    return setup.data_dir.str() + std::to_string(record) + "." + std::to_string(exam);
}

TestLoad test_data_load(std::string_view path, std::string_view study_file, TestDataRecord& test) {
    File file = File::open(path);
    if (!file)
        return file.status() == FileStatus::not_found ? TestLoad::absent : TestLoad::unreadable;
    if (file.size() != TEST_DATA_SIZE) return TestLoad::absent;
    // The caller's record is filled before the checks below, so it also changes when the answer is
    // absent.
    if (!file.read_exactly(bytes_of(test))) return TestLoad::unreadable;
    const bool valid =
        test.study_file.view() == study_file && (test.deleted() || window_is_sound(test));
    return valid ? TestLoad::valid : TestLoad::absent;
}

int scaled_status(int status_value) {
    constexpr int NUMERATOR = 256;
    constexpr int DENOMINATOR = 689;
    const int limited = std::clamp(status_value, 0, SCALED_STATUS_LIMIT);
    // Half the denominator is added to round to nearest: 2692 gives (689152 + 344) / 689 = 1000.
    return (limited * NUMERATOR + DENOMINATOR / 2) / DENOMINATOR;
}
