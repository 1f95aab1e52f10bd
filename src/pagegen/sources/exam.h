// The files of the exam whose page is built.
#pragma once

#include "common/records/report_file.h"
#include "common/records/study_file.h"

// A test file as it was read. Its test is all zeros unless it is `valid`.
struct TestFile {
    TestLoad load = TestLoad::absent;  // a short file is absent too
    TestDataRecord test;
    uint64_t size = 0;
    FileTime time;

    bool has_data() const { return load == TestLoad::valid; }
};

// Unlike a study program, the report takes a test whatever its protocol and its window.
TestFile read_test_file(const std::string& path);

// The protocol that a test names; not open when it is missing.
File open_protocol_of(const TestDataRecord& test);

struct Exam {
    std::string data_dir;
    std::string number;  // as it was given
    PatientBlock patient;
    FileTime report_time;
    TestFile identity;
    Text<13> study_file;
    File protocol;
    int record_count = 0;

    std::string report_path() const { return data_dir + number + ".PDF"; }
    std::string test_path(int record) const {
        return data_dir + std::to_string(record) + '.' + number;
    }

    // 0 when it is not known.
    uint32_t exam_time() const {
        return identity.size == TEST_DATA_SIZE ? uint32_t{identity.test.capture_time} : 0;
    }
};

// Takes the patient and the file's time from the report.
bool exam_read_report(Exam& exam);

// Reads the identity file, and opens the protocol that the exam's first test file names.
bool exam_open_protocol(Exam& exam);

std::optional<StudyRecord> exam_read_record(Exam& exam, int index);
