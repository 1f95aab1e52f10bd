// What the matchers of the different text records share.
#pragma once

#include <algorithm>
#include <utility>

#include "archive/identify/archived_report.h"
#include "common/records/page_rules.h"
#include "common/records/study_layout.h"

// One line that a record can place: a note's, a timer's own, or one of a timer's sites (1 to 4).
struct TextPart {
    size_t record = 0;
    size_t line = 0;

    bool operator==(const TextPart&) const = default;
    bool operator<(const TextPart& other) const {
        return std::pair(record, line) < std::pair(other.record, other.line);
    }
};

// How far the page has been followed under one protocol. Its notes and timers stack their lines
// below the last one that any of them reached, whether or not it shows a text there, so each y
// that line may stand at is kept.
struct TextFlow {
    std::vector<int> lines{-1};  // -1 until the first note or timer sets it
    TextPart next;               // the first part whose line hasn't been followed yet

    // The last note label or timer time, which the item right after it may belong to.
    size_t note_end = 0;
    int note_x = 0;          // where a timer's label after it would end
    bool label_due = false;  // that label has room whatever site it names, so it comes next
    int note_y = 0;
    TextPart note_part{SIZE_MAX};

    void begin_note(const TextItem& item, TextPart part) {
        note_end = item.pool_offset + item.text.size() + 1;
        note_x = item.x;
        note_y = item.y;
        note_part = part;
    }

    bool continues_note(const TextItem& item, TextPart part) const {
        return part == note_part && item.pool_offset == note_end && item.y == note_y;
    }
};

// Whether a text of this width ends at x. One that doesn't fit to the left of x stands at 0.
inline bool ends_at(int item_x, int width, int x) {
    return item_x == std::max(x - width, 0);
}

// Whether the item was aligned at this x.
inline bool aligned_at(const TextItem& item, int x, TextAlign align) {
    if (align != TextAlign::right && align != TextAlign::center) return item.x == x;
    const int width = text_width(item.text, item.attr);
    return ends_at(item.x, align == TextAlign::right ? width : width / 2, x);
}
