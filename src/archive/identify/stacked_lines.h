// The line that notes and timers stack below, followed through a protocol as PAGEGEN moves it.
#pragma once

#include "archive/identify/claims.h"
#include "archive/identify/protocol.h"
#include "archive/identify/text_item.h"

// The part that PAGEGEN places after this one: a timer's lines come one after the other.
TextPart part_after(const ProtocolRecords& protocol, TextPart part);

// Where the line may stand when this part places its text: the parts since the last text that
// matched placed none, yet some of them may have moved it.
std::vector<int> lines_before(const ProtocolRecords& protocol, const Claims& claims,
                              const TextFlow& flow, TextPart part);

// Whether a stacked text at y lies one step below one of them.
bool stacked_below(const std::vector<int>& lines, int y);

// The part placed a text at y, where the line now stands.
void line_reached(const ProtocolRecords& protocol, TextFlow& flow, TextPart part, int y);
