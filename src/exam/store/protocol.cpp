/*
 * Reads a study file into memory and takes its title, the tests to be performed and the patient
 * field rules from it. study_load fetches the bytes and study_parse checks and walks the records.
 */
#include "exam/store/protocol.h"

#include "common/records/study_reader.h"

std::optional<ProtocolPages> study_parse(std::span<const uint8_t> content) {
    const auto header = study_record_in<StudyHeaderRecord>(content, 0);
    if (!header) return std::nullopt;
    const int count = study_listed_records(*header);
    // The header is a record as well: 12 listed records need room for 13. The loop below
    // dereferences each record on the strength of this check.
    if (!study_holds(content.size(), 1 + count) || study_record_checksum_bad(*header))
        return std::nullopt;

    ProtocolPages protocol{header->study_title.str()};
    for (int number = 1; number <= count; ++number) {
        const auto record = *study_record_in(content, number);
        if (study_record_checksum_bad(record)) return std::nullopt;
        if (record.head.record_type == STUDY_REC_PAGE_HEADER) {
            protocol.fields = patient_field_rules(record.as<PageHeaderRecord>());
            // The page header ends the walk, so records after it are neither listed nor checked.
            break;
        }
        // A test with a source step takes its data from elsewhere and gets no row.
        if (record.is_test() && record.source_step() == 0) {
            protocol.rows.push_back({number, record.head.record_type, record.head.page_name.str()});
        }
    }
    return protocol;
}

std::optional<ProtocolPages> study_load(int protocol_number) {
    std::vector<uint8_t> content(STUDY_READ_LIMIT);
    const std::optional<size_t> size =
        study_open(study_file_name(std::to_string(protocol_number))).read(content);
    return size ? study_parse(std::span(content).first(*size)) : std::nullopt;
}

std::optional<StudyHeaderRecord> study_read_header(std::string_view file_name) {
    File file = study_open(file_name);
    return study_read<StudyHeaderRecord>(file, 0);
}
