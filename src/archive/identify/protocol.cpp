#include "archive/identify/protocol.h"

#include <new>

#include "platform/files.h"

std::optional<PageHeaderRecord> Protocol::page_header() const {
    if (count == 0 || records[count - 1].frame.record_type != STUDY_REC_PAGE_HEADER) {
        return std::nullopt;
    }
    return records[count - 1].as<PageHeaderRecord>();
}

std::unique_ptr<Protocol> protocol_allocate() {
    return std::unique_ptr<Protocol>(new (std::nothrow) Protocol);
}

ProtocolLoad ident_load_protocol(std::string_view file_name, Protocol& protocol) {
    const std::optional<std::string> path = study_file_path(file_name);
    File file = path ? File::open(*path) : File();
    if (!file) return ProtocolLoad::missing;
    StudyHeaderRecord header;
    if (!file.read_exactly(bytes_of(header))) return ProtocolLoad::short_file;

    protocol.file_name = file_name;
    const size_t listed = std::min<size_t>(header.record_count, STUDY_MAX_RECORDS);
    while (protocol.count < listed && !protocol.page_header()) {
        StudyRecord& record = protocol.records[protocol.count++];
        if (!file.read_exactly(bytes_of(record))) return ProtocolLoad::short_file;
        if (auto channel = channel_layout(record)) protocol.channels.push_back(std::move(*channel));
    }
    return ProtocolLoad::loaded;
}
