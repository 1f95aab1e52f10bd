// Whether a protocol could have made a section of a report. A protocol may have records that left
// nothing on the page, but every element on the page needs a record of its own.
#pragma once

#include "archive/identify/archived_report.h"
#include "archive/identify/protocol.h"

bool ident_match_header(const ArchivedReport& report, const ProtocolRecords& protocol);
bool ident_match_waveforms(const ArchivedReport& report, const ProtocolRecords& protocol);
bool ident_match_pressures(const ArchivedReport& report, const ProtocolRecords& protocol);
bool ident_match_lines(const ArchivedReport& report, const ProtocolRecords& protocol);
bool ident_match_graphics(const ArchivedReport& report, const ProtocolRecords& protocol);
