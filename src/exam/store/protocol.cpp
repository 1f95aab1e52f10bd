#include "exam/store/protocol.h"

#include "common/records/paths.h"
#include "platform/files.h"

std::optional<Protocol> study_parse(std::span<const uint8_t> content) {
    const int records_present = content.size() / STUDY_RECORD_SIZE;
    if (records_present == 0) return std::nullopt;
    const auto header = *record_at<StudyHeaderRecord>(content, 0);
    const int count = std::min<int>(header.record_count, STUDY_MAX_RECORDS);
    if (records_present <= count || study_record_checksum_bad(header)) return std::nullopt;

    Protocol protocol{header.study_title.str()};
    for (int number = 1; number <= count; ++number) {
        const auto record = *record_at<StudyRecord>(content, number * STUDY_RECORD_SIZE);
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
    std::vector<uint8_t> content((1 + STUDY_MAX_RECORDS) * STUDY_RECORD_SIZE);
    const std::optional<size_t> size =
        File::open(STUDIES_DIR + study_file_name(std::to_string(protocol_number))).read(content);
    return size ? study_parse(std::span(content).first(*size)) : std::nullopt;
}

std::optional<StudyHeaderRecord> study_read_header(std::string_view file_name) {
    const std::optional<std::string> path = study_file_path(file_name);
    StudyHeaderRecord header;
    if (!path || !File::open(*path).read_exactly(bytes_of(header))) return std::nullopt;
    return header;
}
