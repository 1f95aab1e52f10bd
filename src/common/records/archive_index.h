// The index of archive 1: record k describes the report with archive number k.
#pragma once

#include "common/records/report_file.h"

constexpr std::string_view ARCHIVE_INDEX_PATH = "C:\\PROGRAMS\\DB";
constexpr size_t ARCHIVE_RECORD_SIZE = 86;
constexpr size_t ARCHIVE_INDEX_RECORDS = 50'001;
constexpr uint8_t ARCHIVE_ENTRY_IN_USE = 0x01;

// All zeros is a valid record without an entry.
struct ArchiveIndexRecord {
    uint8_t flags = 0;
    Text<30> patient_name;
    Text<30> patient_id;
    Text<22> exam_date;
    uint8_t study_number = 0;  // the low 8 bits
    U16 checksum;

    bool in_use() const { return (flags & ARCHIVE_ENTRY_IN_USE) != 0; }
};
static_assert(sizeof(ArchiveIndexRecord) == ARCHIVE_RECORD_SIZE);

// Whether the record's checksum is right.
inline bool db_record_checksum(const ArchiveIndexRecord& record) {
    return sum_before_checksum(record) == record.checksum;
}

inline ArchiveIndexRecord archive_index_record(const PatientBlock& patient, int study_number) {
    ArchiveIndexRecord record{ARCHIVE_ENTRY_IN_USE, patient.patient_name.view(),
                              patient.patient_id.view(), patient.exam_date.view(),
                              static_cast<uint8_t>(study_number)};
    record.checksum = sum_before_checksum(record);
    return record;
}

// Whether the record is of this patient and exam. What follows a field's NUL doesn't count.
inline bool archive_index_describes(const ArchiveIndexRecord& record, const PatientBlock& patient) {
    return record.patient_name.str() == patient.patient_name.str() &&
           record.patient_id.str() == patient.patient_id.str() &&
           record.exam_date.str() == patient.exam_date.str();
}
