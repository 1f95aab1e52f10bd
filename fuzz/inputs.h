// How the targets whose input is not a file as it stands lay it out, for them and for the seeds.
#pragma once

#include "common/records/report_file.h"
#include "common/records/study_file.h"
#include "common/records/test_data.h"

// report_page: for each record, its 300 bytes, then of its test the settings and the first
// samples, and the texts and the time.
namespace page_input {

constexpr int MOST_RECORDS = 4;
constexpr size_t SAMPLES_GIVEN = 100;
constexpr size_t TEST_START = offsetof(TestDataRecord, flags);
constexpr size_t TEST_START_SIZE =
    offsetof(TestDataRecord, samples) + SAMPLES_GIVEN * sizeof(I16) - TEST_START;
constexpr size_t TEST_END_SIZE = TEST_DATA_SIZE - offsetof(TestDataRecord, output_text);
constexpr size_t RECORD_SIZE = STUDY_RECORD_SIZE + TEST_START_SIZE + TEST_END_SIZE;
constexpr size_t SIZE = MOST_RECORDS * RECORD_SIZE;

// In a record's second byte. The first two bits leave out its test in exam 1 and in exam 2.
constexpr uint8_t TAKEN_AS_GIVEN = 0x04;

}  // namespace page_input

// report_file: the file without its samples and marks.
namespace report_input {

constexpr size_t SAMPLES_AT = offsetof(ReportHeader, sample_bytes);
constexpr size_t SAMPLE_AREA = offsetof(ReportHeader, value_labels) - SAMPLES_AT;

}  // namespace report_input

// pcl_writer: items, each starting with a byte that says what it is. A row's 300 bytes follow an
// even one, and its dots have that byte's colour. An odd one is followed by a TextStart and the
// characters.
namespace pcl_input {

constexpr uint8_t IS_TEXT = 0x01;
constexpr size_t ROW_BYTES = REPORT_PAGE_WIDTH / 8;

struct TextStart {
    uint8_t attr;
    I16 x;
    uint8_t length;
};

}  // namespace pcl_input
