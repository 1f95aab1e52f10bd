// What the matchers of the different text records share.
#pragma once

#include "archive/identify/archived_report.h"
#include "common/records/page_rules.h"
#include "common/records/study_layout.h"

// Where the texts matched so far have left off. It carries on from one protocol to the next.
struct TextFlow {
    int last_y = 0;

    // The last label or timer text, which the item right after it may belong to.
    size_t note_end = 0;
    int note_y = 0;
    int note_record = 0;

    void begin_note(const TextItem& item, int record) {
        note_end = item.pool_offset + item.text.size() + 1;
        note_y = item.y;
        note_record = record;
    }

    bool continues_note(const TextItem& item, int record) const {
        return record == note_record && item.pool_offset == note_end && item.y == note_y;
    }

    bool on_next_line(const TextItem& item) const { return item.y == last_y + STACK_STEP; }
};

// Whether the item was aligned at this x. One that didn't fit to the left of it stands at 0.
inline bool aligned_at(const TextItem& item, int x, TextAlign align) {
    if (align != TextAlign::right && align != TextAlign::center) return item.x == x;
    const int width = text_width(item.text, item.attr);
    const int shift = align == TextAlign::right ? width : width / 2;
    return item.x + shift == x || (item.x == 0 && shift > x);
}
