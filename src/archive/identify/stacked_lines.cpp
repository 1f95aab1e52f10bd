#include "archive/identify/stacked_lines.h"

#include "archive/identify/timer_matching.h"

namespace {

using Lines = std::vector<int>;

void add(Lines& lines, int y) {
    if (std::ranges::find(lines, y) == lines.end()) lines.push_back(y);
}

// The first note or timer puts the line at its own y.
Lines started(const Lines& lines, int place_y) {
    Lines out;
    for (const int y : lines) add(out, y < 0 ? place_y : y);
    return out;
}

bool labelled(uint8_t flags) {
    const int mode = flags & TIMER_LABEL_MASK;
    return mode == TIMER_LABEL_ALWAYS || mode == TIMER_LABEL_WITH_TEXT;
}

// A timer line that showed nothing moved the line if it wanted a label: one that is always wanted,
// or one that wanted its text, when the text was there but the line doesn't place it. (A label
// that starts left of the page isn't placed.) Whether the text was there can't be seen, so
// both may have happened.
template <class MoveTo>
Lines passed_timer_line(const Lines& lines, uint8_t flags, bool has_label, MoveTo move_to) {
    const bool moves_without_text = has_label && (flags & TIMER_LABEL_MASK) == TIMER_LABEL_ALWAYS;
    const bool text_would_show = (flags & TIMER_PLACES_TEXT) != 0;
    const bool moves_with_text = has_label && labelled(flags);
    Lines out;
    for (const int y : lines) {
        add(out, moves_without_text ? move_to(y) : y);
        if (!text_would_show) add(out, moves_with_text ? move_to(y) : y);
    }
    return out;
}

// What a part that placed nothing did to the line. A note that places nothing leaves it.
Lines passed_over(const StudyRecord& record, size_t line, const Lines& lines) {
    if (record.head.record_type == STUDY_REC_NOTE) {
        return started(lines, record.as<NoteRecord>().place_y);
    }
    if (record.head.record_type != STUDY_REC_TIMER) return lines;
    const auto timer = record.as<TimerRecord>();
    if (line == 0) {
        return passed_timer_line(started(lines, timer.place_y), timer.timer_flags,
                                 !timer.timer_label.empty(),
                                 [&](int) { return int{timer.place_y}; });
    }
    const TimerSiteBlock& site = timer.sites[line - 1];
    const bool stacked = (site.flags & TIMER_STACKED) != 0;
    // A site's label is made from its template even when that is empty.
    return passed_timer_line(lines, site.flags, true,
                             [&](int y) { return stacked ? y + STACK_STEP : int{site.y}; });
}

}  // namespace

TextPart part_after(const ProtocolRecords& protocol, TextPart part) {
    const bool timer = protocol.records[part.record].head.record_type == STUDY_REC_TIMER;
    const size_t lines = timer ? TIMER_LINES : 1;
    if (part.line + 1 < lines) return {part.record, part.line + 1};
    return {part.record + 1, 0};
}

std::vector<int> lines_before(const ProtocolRecords& protocol, const TextFlow& flow,
                              TextPart part) {
    if (part < flow.next) return flow.lines;
    Lines lines = flow.lines;
    for (TextPart passed = flow.next; passed < part; passed = part_after(protocol, passed)) {
        lines = passed_over(protocol.records[passed.record], passed.line, lines);
    }
    const StudyRecord& record = protocol.records[part.record];
    if (part.line != 0) return lines;
    switch (record.head.record_type) {
    case STUDY_REC_NOTE: return started(lines, record.as<NoteRecord>().place_y);
    case STUDY_REC_TIMER: return started(lines, record.as<TimerRecord>().place_y);
    default: return lines;
    }
}

bool stacked_below(const std::vector<int>& lines, int y) {
    return std::ranges::find(lines, y - STACK_STEP) != lines.end();
}

void line_reached(const ProtocolRecords& protocol, TextFlow& flow, TextPart part, int y) {
    flow.lines = {y};
    if (!(part < flow.next)) flow.next = part_after(protocol, part);
}
