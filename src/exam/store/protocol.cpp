#include "exam/store/protocol.h"

#include "common/records/study_reader.h"

std::optional<Protocol> study_parse(std::span<const uint8_t> content) {
    const int records_present = content.size() / STUDY_RECORD_SIZE;
    if (records_present == 0) return std::nullopt;
    const auto header = *study_record_in<StudyHeaderRecord>(content, 0);
    const int count = study_listed_records(header);
    if (records_present <= count || study_record_checksum_bad(header)) return std::nullopt;

    Protocol protocol{header.study_title.str()};
    for (int number = 1; number <= count; ++number) {
        const auto record = *study_record_in(content, number);
        if (study_record_checksum_bad(record)) return std::nullopt;
        if (record.frame.record_type == STUDY_REC_PAGE_HEADER) {
            protocol.fields = patient_field_rules(record.as<PageHeaderRecord>());
            break;
        }
        if (record.is_test() && record.source_step() == 0) {
            protocol.rows.push_back(
                {number, record.frame.record_type, record.frame.page_name.str()});
        }
    }
    return protocol;
}

std::optional<Protocol> study_load(int protocol_number) {
    std::vector<uint8_t> content(STUDY_READ_LIMIT);
    const std::optional<size_t> size =
        study_open(study_file_name(std::to_string(protocol_number))).read(content);
    return size ? study_parse(std::span(content).first(*size)) : std::nullopt;
}

std::optional<StudyHeaderRecord> study_read_header(std::string_view file_name) {
    File file = study_open(file_name);
    return study_read<StudyHeaderRecord>(file, 0);
}
