// Reading a protocol file, a record at a time or whole. Each program judges what it reads by its
// own rule: the exam manager by the checksums, a study program by the zero byte, the page builder
// by the format fields.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/records/paths.h"
#include "common/records/study_file.h"
#include "platform/files.h"

// As much of a protocol as anyone reads: the header and the records that it may list.
constexpr size_t STUDY_READ_LIMIT = (1 + STUDY_MAX_RECORDS) * STUDY_RECORD_SIZE;

// The protocol of this name in `directory`; not open when the name would lead somewhere else.
File study_open(std::string_view file_name, const std::string& directory = STUDIES_DIR);

// The records that follow the header, as far as they are read.
int study_listed_records(const StudyHeaderRecord& header);

// Whether a protocol of `size` bytes holds its first `records` records, the header among them.
bool study_holds(uint64_t size, int records);

// Record `number` of an open protocol, 0 being the header, or only its first `size` bytes, the
// rest as a new record has them. None when they aren't all there.
template <class Record = StudyRecord>
std::optional<Record> study_read(File& file, int number, size_t size = sizeof(Record)) {
    Record record;
    file.seek(uint64_t(number) * STUDY_RECORD_SIZE);
    if (!file.read_exactly(bytes_of(record).first(size))) return std::nullopt;
    return record;
}

// Record `number` of a protocol read whole.
template <class Record = StudyRecord>
std::optional<Record> study_record_in(std::span<const uint8_t> content, int number) {
    return record_at<Record>(content, uint64_t(number) * STUDY_RECORD_SIZE);
}
