// A study protocol in memory, as the identification compares it: its records, and the channel
// layouts of its waveform records.
#pragma once

#include <memory>
#include <vector>

#include "common/records/page_rules.h"
#include "common/records/study_layout.h"

struct ProtocolRecords {
    std::string file_name;
    size_t count = 0;
    std::array<StudyRecord, STUDY_MAX_RECORDS> records;  // the file's record 1 comes first
    std::vector<ChannelLayout> channels;                 // of the waveform records among them

    std::span<const StudyRecord> loaded() const { return std::span(records).first(count); }

    // The record that ends the list, if the protocol has one.
    std::optional<PageHeaderRecord> page_header() const;
};

// Null when memory is short.
std::unique_ptr<ProtocolRecords> protocol_allocate();

enum class ProtocolLoad : uint8_t { loaded, missing, short_file };

// Fills a new protocol. A name that would lead out of the studies directory counts as missing.
ProtocolLoad ident_load_protocol(std::string_view file_name, ProtocolRecords& protocol);
