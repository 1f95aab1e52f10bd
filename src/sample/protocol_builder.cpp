/*
 * Turns the collected records into the bytes of a protocol file: a header that holds the record
 * count, then the records in the order they were added, each sealed with its own checksum.
 */
#include "sample/protocol_builder.h"

#include "common/records/paths.h"

namespace {

template <class Record>
void append_sealed(std::vector<uint8_t>& file, Record record) {
    // The record is a copy, so sealing it leaves `records_` as it was.
    record.checksum = sum_before_checksum(record);
    std::ranges::copy(bytes_of(record), std::back_inserter(file));
}

}  // namespace

std::vector<uint8_t> ProtocolBuilder::bytes() const {
    std::vector<uint8_t> file;
    append_sealed(file, StudyHeaderRecord{.study_title = title_, .record_count = records_.size()});
    for (const StudyRecord& record : records_) append_sealed(file, record);
    return file;
}

std::string protocol_path(int number) {
    return STUDIES_DIR + study_file_name(std::to_string(number));
}
