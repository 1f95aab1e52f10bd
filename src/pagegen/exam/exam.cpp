/*
 * Reads an exam's files: its report, its tests and the protocol that they were taken with.
 * exam_open_protocol finds the protocol by the name stored in the first test listed and leaves it
 * open in the exam, which exam_read_record relies on.
 */
#include "pagegen/exam/exam.h"

#include "common/records/paths.h"
#include "common/records/study_reader.h"

TestFile read_test_file(const std::string& path) {
    File file = File::open(path);
    TestFile found{.size = file.size(), .time = file.time()};
    // A missing or short file returns with its load state untouched. One that couldn't be opened
    // for another reason goes on to the read and ends up unreadable.
    if (file.status() == FileStatus::not_found || (file && file.size() < TEST_DATA_SIZE)) {
        return found;
    }
    found.load = file.read_exactly(bytes_of(found.test)) ? TestLoad::valid : TestLoad::unreadable;
    // Wiped so that a partly read record doesn't reach the caller.
    if (!found.has_data()) found.test = {};
    return found;
}

File open_protocol_of(const TestDataRecord& test) {
    return study_open(test.study_file.view());
}

bool exam_read_report(Exam& exam) {
    if (!is_bare_file_name(exam.number)) return false;
    File file = File::open(exam.report_path());
    ReportHeader header;
    if (!file.read_exactly(bytes_of(header))) return false;
    exam.patient = header.patient;
    exam.report_time = file.time();
    return true;
}

bool exam_open_protocol(Exam& exam) {
    const DirectorySearch tests = directory_search(exam.data_dir + "*." + exam.number);
    if (tests.names.empty()) return false;
    const std::string first_path = exam.data_dir + tests.names.front();
    const std::string identity_path = exam.test_path(EXAM_ID_RECORD);
    const TestFile first = read_test_file(first_path);
    if (!first.has_data()) return false;
    // The identity test may lack data without making this fail; users of it have to check.
    exam.identity = first_path == identity_path ? first : read_test_file(identity_path);

    exam.study_file = first.test.study_file;
    exam.protocol = open_protocol_of(first.test);
    const std::optional<StudyHeaderRecord> header = study_read<StudyHeaderRecord>(exam.protocol, 0);
    if (!header) return false;
    exam.record_count = study_listed_records(*header);
    return header->format_zero == 0 && header->record_size == STUDY_RECORD_SIZE;
}

std::optional<StudyRecord> exam_read_record(Exam& exam, int index) {
    return study_read(exam.protocol, index);
}
