// The file in which one test of an exam leaves its result.
#pragma once

#include "common/records/fields.h"
#include "common/records/setup_block.h"
#include "platform/files.h"

constexpr size_t TEST_DATA_SIZE = 12013;
constexpr int TEST_MAX_SAMPLES = 2960;
constexpr int TEST_MAX_GAIN = 10;
constexpr int TEST_MAX_BASELINE = 255;
constexpr int NO_MARKER = -1;

// Chart speeds in mm/s, by speed index. 296 samples make 75 mm of chart.
constexpr std::array<int, 5> CHART_SPEEDS = {1, 2, 5, 10, 25};
constexpr int CHART_SAMPLES = 296;
constexpr int CHART_MILLIMETRES = 75;

enum TestFlags : uint8_t {
    TEST_DELETED = 0x01,
    TEST_SCALE_ALT = 0x02,  // the gain index is in the earlier scale
};

enum ProbeCode : uint8_t {
    PROBE_RIGHT_PPG = 5,
    PROBE_LEFT_PPG = 6,
    PROBE_RIGHT_REFILL = 7,
    PROBE_LEFT_REFILL = 8,
    PROBE_RIGHT_VOLUME = 9,
    PROBE_LEFT_VOLUME = 10,
    PROBE_RIGHT_REFILL_14 = 11,  // set up with channel code 14 as well
    PROBE_LEFT_REFILL_14 = 12,
    PROBE_DOPPLER_8 = 15,
    PROBE_DOPPLER_5 = 16,
    PROBE_EARLIER_DOPPLER_8 = 18,
    PROBE_DOPPLER_4 = 19,
};

// The exam's identity file is one of these too, under record number 0.
struct TestDataRecord {
    Text<13> study_file;
    uint8_t flags = 0;
    I16 sample_count;
    I16 view_start;  // just before the review window
    I16 view_end;    // its last sample: the cursor
    I16 baseline;
    I16 marker_1;
    I16 marker_2;
    I16 gain_index;
    I16 speed_index;
    I16 status_value;
    I16 probe_code;
    std::array<I16, TEST_MAX_SAMPLES> samples{};
    std::array<I16, TEST_MAX_SAMPLES> values{};  // the cuff pressure at each sample
    Text<5> output_text;
    Text<130> result_text;
    U32 capture_time;

    bool deleted() const { return (flags & TEST_DELETED) != 0; }

    // Indices come from the file; one outside the arrays takes the nearest entry.
    int sample_at(int index) const { return samples[std::clamp(index, 0, TEST_MAX_SAMPLES - 1)]; }
    int value_at(int index) const { return values[std::clamp(index, 0, TEST_MAX_SAMPLES - 1)]; }
    int gain() const { return std::clamp<int>(gain_index, 0, TEST_MAX_GAIN); }
    int speed() const { return std::clamp<int>(speed_index, 0, CHART_SPEEDS.size() - 1); }
};
static_assert(sizeof(TestDataRecord) == TEST_DATA_SIZE);
PIN_OFFSET(TestDataRecord, samples, 34);
PIN_OFFSET(TestDataRecord, values, 5954);
PIN_OFFSET(TestDataRecord, result_text, 11879);

constexpr int EXAM_ID_RECORD = 0;

// "C:\DATA\3.17" for record 3 of exam 17.
std::string test_data_path(const SetupBlock& setup, int record, int exam);

enum class TestLoad : uint8_t {
    valid,
    absent,      // no file, or not a sound result of this protocol
    unreadable,  // it may be sound: it must be neither overwritten nor deleted
};

// Reads a test for a study program, which only takes back results of its own protocol file.
TestLoad test_data_load(std::string_view path, std::string_view study_file, TestDataRecord& test);

// A status value as the volume readout and the report show it: 0 to 1000.
int scaled_status(int status_value);
constexpr int SCALED_STATUS_LIMIT = 2692;
