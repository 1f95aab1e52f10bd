// Exams and their protocols, put straight onto a scratch drive.
#pragma once

#include "common/records/report_file.h"
#include "sample/protocol_builder.h"
#include "support/scratch_drive.h"

// When the simulated clock starts: 2026-01-05 09:00:00.
constexpr uint32_t SIMULATED_START = 1'767'603'600;

inline void write_protocol(const ScratchDrive& drive, int number, const ProtocolBuilder& protocol) {
    drive.write(protocol_path(number), protocol.bytes());
}

// A test of a protocol without samples or marks.
inline TestDataRecord blank_test(int protocol, uint32_t capture_time = SIMULATED_START) {
    return {.study_file = study_file_name(std::to_string(protocol)),
            .view_start = -1,
            .marker_1 = NO_MARKER,
            .marker_2 = NO_MARKER,
            .capture_time = capture_time};
}

inline void write_test(const ScratchDrive& drive, int record, int exam,
                       const TestDataRecord& test) {
    drive.write(test_data_path(drive.setup(), record, exam), bytes_of(test));
}

inline TestDataRecord read_test(const ScratchDrive& drive, int record, int exam) {
    return drive.read_as<TestDataRecord>(test_data_path(drive.setup(), record, exam));
}

// A new exam: its identity file, and a report that has a header and no page yet.
inline void write_exam(const ScratchDrive& drive, int exam, int protocol,
                       const PatientBlock& patient, uint32_t start_time = SIMULATED_START) {
    write_test(drive, EXAM_ID_RECORD, exam, blank_test(protocol, start_time));
    drive.write(report_path(drive.setup(), exam), bytes_of(ReportHeader{.patient = patient}));
}
