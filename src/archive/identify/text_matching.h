// Finding the protocol record behind each text of a report.
#pragma once

#include "archive/identify/archived_report.h"
#include "archive/identify/protocol.h"

// Whether every text has one.
bool ident_match_text(const ArchivedReport& report, const ProtocolRecords& protocol);

struct FoundNote {
    int record;
    std::string text;
};

// The notes of a report that fit the note pages of a protocol, which need not be the report's own:
// they may stand on any line, and among texts that the protocol doesn't know.
std::vector<FoundNote> ident_find_notes(const ArchivedReport& report,
                                        const ProtocolRecords& protocol);
