// The texts of a timer record: its result and label, and those of its four site lines.
#pragma once

#include "archive/identify/text_item.h"

// `claim` notes which of them have been seen.
bool timer_takes(const TimerRecord& timer, int record, const TextItem& item, uint8_t& claim,
                 TextFlow& flow);
