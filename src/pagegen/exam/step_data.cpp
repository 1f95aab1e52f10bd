/*
 * Finds the data for one page of the protocol. A page with a source step takes it from that step
 * in this exam or, failing that, from the nearest exam of the same patient, and keeps a copy under
 * its own index. The exam's patient, identity test and open protocol have to be loaded first,
 * since the search compares against them.
 */
#include "pagegen/exam/step_data.h"

#include "common/records/study_reader.h"
#include "common/text/text.h"

namespace {

constexpr int NO_EXAM = 0;
constexpr int64_t END_OF_TIME = INT32_MAX;

// As much of a protocol record as the search reads.
struct RecordStart {
    RecordFrame frame;
    Unused<6> rest{};
};

struct Nearest {
    int exam = NO_EXAM;
    int64_t distance = END_OF_TIME;
};

// None means that the record couldn't be read, which differs from an empty name.
std::optional<std::string> read_page_name(File& protocol, int index) {
    const std::optional<RecordStart> start = study_read<RecordStart>(protocol, index);
    if (!start) return std::nullopt;
    return std::string(start->frame.page_name.view());
}

// The page is built from the data in hand, so a copy that can't be saved costs it nothing.
TestFile page_copy_step(const Exam& exam, int index, TestFile source) {
    // Nothing is written without data, so a file already stored under this index survives.
    if (!source.has_data()) return source;
    // The copy has to name this exam's protocol: exam_open_protocol trusts whichever test file is
    // listed first, and that may be this one.
    source.test.study_file = exam.study_file;
    file_replace(exam.test_path(index), bytes_of(source.test));
    return source;
}

TestFile page_read_other_step(const Exam& exam, int step, int other_exam) {
    return read_test_file(exam.data_dir + std::to_string(step) + '.' + std::to_string(other_exam));
}

bool is_of_same_patient(const Exam& exam, const std::string& report_name) {
    const auto other = report_read_head(File::open(exam.data_dir + report_name));
    return other && other->patient_name.view() == exam.patient.patient_name.view();
}

// The other exams whose test of this step lies nearest to this exam's start: first among the tests
// that know when they were captured, then among those that only have their file's time.
std::array<Nearest, 2> find_nearest_exams(const Exam& exam, int step, std::string_view page_name) {
    const int64_t start =
        exam.identity.has_data() ? int64_t{exam.identity.test.capture_time} : END_OF_TIME;
    Nearest by_capture;
    Nearest by_file;
    for (const std::string& name : directory_search(exam.data_dir + "*.PDF").names) {
        const int other_exam = leading_number(name);
        if (other_exam == leading_number(exam.number) || !is_of_same_patient(exam, name)) continue;
        const TestFile other = page_read_other_step(exam, step, other_exam);
        if (!other.has_data()) continue;
        File protocol = open_protocol_of(other.test);
        // The same step number can be another page in another protocol, so the names have to
        // agree. An unreadable name matches nothing.
        if (read_page_name(protocol, step) != page_name) continue;

        const int64_t captured = other.test.capture_time;
        // A capture time of 0 means unknown, and the file's time takes its place.
        const int64_t distance = std::abs((captured != 0 ? captured : other.time.seconds) - start);
        Nearest& nearest = captured != 0 ? by_capture : by_file;
        // On a tie the exam listed later wins: with a start of 1000, captures at 900 and 1100 are
        // both 100 away.
        if (distance <= nearest.distance) nearest = {other_exam, distance};
    }
    return {by_capture, by_file};
}

}  // namespace

TestFile page_load_step_data(Exam& exam, int index, const StudyRecord& record) {
    const int step = record.source_step();
    if (step == 0) return read_test_file(exam.test_path(index));

    const std::string_view page_name = record.frame.page_name.view();
    // A step beyond this protocol's records can only be looked for in other exams.
    if (step != index && step <= exam.record_count) {
        const std::optional<std::string> step_name = read_page_name(exam.protocol, step);
        if (!step_name) return {};
        if (step_name == page_name) {
            return page_copy_step(exam, index, read_test_file(exam.test_path(step)));
        }
    }
    // A known capture time goes first, even if a file's time lies closer.
    for (const Nearest& nearest : find_nearest_exams(exam, step, page_name)) {
        if (nearest.exam == NO_EXAM) continue;
        const TestFile other = page_read_other_step(exam, step, nearest.exam);
        if (other.has_data()) return page_copy_step(exam, index, other);
    }
    // The last resort is what is stored under the page's own index, such as a copy saved earlier.
    return read_test_file(exam.test_path(index));
}
