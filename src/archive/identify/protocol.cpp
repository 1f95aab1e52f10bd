/*
 * Reads a study file record by record into a protocol's array and gathers the channel layouts on
 * the way. The page header record ends the reading, even when the file's header lists more
 * records.
 */
#include "archive/identify/protocol.h"

#include <new>

#include "common/records/study_reader.h"

std::optional<PageHeaderRecord> Protocol::page_header() const {
    // The count is tested first, as count - 1 would wrap around at 0.
    if (count == 0 || records[count - 1].frame.record_type != STUDY_REC_PAGE_HEADER) {
        return std::nullopt;
    }
    return records[count - 1].as<PageHeaderRecord>();
}

std::unique_ptr<Protocol> protocol_allocate() {
    return std::unique_ptr<Protocol>(new (std::nothrow) Protocol);
}

ProtocolLoad ident_load_protocol(std::string_view file_name, Protocol& protocol) {
    File file = study_open(file_name);
    if (!file) return ProtocolLoad::missing;
    const std::optional<StudyHeaderRecord> header = study_read<StudyHeaderRecord>(file, 0);
    if (!header) return ProtocolLoad::short_file;

    protocol.file_name = file_name;
    const size_t listed = study_listed_records(*header);
    // Counting goes on from protocol.count, so a protocol that was filled before would keep its
    // old records.
    while (protocol.count < listed && !protocol.page_header()) {
        // Record 0 is the study header, so record 1 goes to index 0.
        const std::optional<StudyRecord> record = study_read(file, int(protocol.count) + 1);
        if (!record) return ProtocolLoad::short_file;
        protocol.records[protocol.count++] = *record;
        if (auto channel = channel_layout(*record))
            protocol.channels.push_back(std::move(*channel));
    }
    return ProtocolLoad::loaded;
}
