// The texts of a timer record: its result and label, and those of its four site lines.
#pragma once

#include "archive/identify/claims.h"
#include "archive/identify/protocol.h"
#include "archive/identify/text_item.h"

// Its own line is line 0, the sites' 1 to 4.
constexpr size_t TIMER_LINES = 1 + TimerRecord{}.sites.size();

// Whether the item is one of this line's, or its label when `as_label`. The timer's claim notes
// which of them have been seen.
bool timer_line_takes(const ProtocolRecords& protocol, TextPart part, const TextItem& item,
                      bool as_label, Claims& claims, TextFlow& flow);
