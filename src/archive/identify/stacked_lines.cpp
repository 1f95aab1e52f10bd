#include "archive/identify/stacked_lines.h"

#include <optional>

#include "archive/identify/text_claims.h"
#include "archive/identify/timer_labels.h"
#include "archive/identify/timer_matching.h"

namespace {

using Line = StackedLine;
using Lines = std::vector<Line>;

void add(Lines& lines, Line line) {
    if (std::ranges::find(lines, line) == lines.end()) lines.push_back(line);
}

// None when the two contradict each other.
std::optional<TimerTest> both(TimerTest known, TimerTest more) {
    if (known == TimerTest::unknown || known == more) return more;
    if (more == TimerTest::unknown) return known;
    return std::nullopt;
}

// The line has moved on to another record, whose test is another.
Lines forgetting_tests(const Lines& lines) {
    Lines out;
    for (const Line& line : lines) add(out, {line.y});
    return out;
}

// The first note or timer puts the line at its own y.
Lines started(const Lines& lines, int place_y) {
    Lines out;
    for (const Line& line : lines) add(out, {line.y < 0 ? place_y : line.y, line.test});
    return out;
}

bool labelled(uint8_t flags) {
    const int mode = flags & TIMER_LABEL_MASK;
    return mode == TIMER_LABEL_ALWAYS || mode == TIMER_LABEL_WITH_TEXT;
}

// How a timer line that shows nothing was passed. Its text is the timer's test on its own line,
// the site's text on a site's line.
struct PassedTimerLine {
    uint8_t flags;
    bool label_unseen;
    bool may_have_text;
    TimerTest without_text;
};

// A timer line that showed nothing moved the line if it wanted a label that starts left of the
// page, and so wasn't placed: one that is always wanted, or one that wanted its text, when the
// text was there but the line doesn't place it. Unless the timer is known to have had no test,
// whether the text was there can't be seen, so both may have happened.
template <class MoveTo>
Lines passed_timer_line(const Lines& lines, const PassedTimerLine& passed, MoveTo move_to) {
    const bool moves_without_text =
        passed.label_unseen && (passed.flags & TIMER_LABEL_MASK) == TIMER_LABEL_ALWAYS;
    const bool text_would_show = !passed.may_have_text || (passed.flags & TIMER_PLACES_TEXT) != 0;
    const bool moves_with_text = passed.label_unseen && labelled(passed.flags);
    Lines out;
    for (const Line& line : lines) {
        if (const auto test = both(line.test, passed.without_text)) {
            add(out, {moves_without_text ? move_to(line.y) : line.y, *test});
        }
        const auto test = both(line.test, TimerTest::had);
        if (!text_would_show && test) add(out, {moves_with_text ? move_to(line.y) : line.y, *test});
    }
    return out;
}

// What a part that placed nothing did to the line. A note that places nothing leaves it.
Lines passed_over(const StudyRecord& record, Claim claim, size_t line, const Lines& lines) {
    if (record.head.record_type == STUDY_REC_NOTE) {
        return started(lines, record.as<NoteRecord>().place_y);
    }
    if (record.head.record_type != STUDY_REC_TIMER) return lines;
    const auto timer = record.as<TimerRecord>();
    if (line == 0) {
        const bool label_unseen =
            !timer.timer_label.empty() &&
            label_may_start_off_page(timer.place_x, timer_own_label_width(timer));
        return passed_timer_line(started(lines, timer.place_y),
                                 {timer.timer_flags, label_unseen, true, TimerTest::none},
                                 [&](int) { return int{timer.place_y}; });
    }
    const TimerSiteBlock& site = timer.sites[line - 1];
    const bool stacked = (site.flags & TIMER_STACKED) != 0;
    // A site's label is made from its template even when that is empty.
    const bool label_unseen =
        label_may_start_off_page(site.x, timer_site_label_width(timer, line - 1));
    return passed_timer_line(
        lines, {site.flags, label_unseen, !timer_had_no_test(timer, claim), TimerTest::unknown},
        [&](int y) { return stacked ? y + STACK_STEP : int{site.y}; });
}

}  // namespace

TextPart part_after(const ProtocolRecords& protocol, TextPart part) {
    const bool timer = protocol.records[part.record].head.record_type == STUDY_REC_TIMER;
    const size_t lines = timer ? TIMER_LINES : 1;
    if (part.line + 1 < lines) return {part.record, part.line + 1};
    return {part.record + 1, 0};
}

std::vector<StackedLine> lines_before(const ProtocolRecords& protocol, const Claims& claims,
                                      const TextFlow& flow, TextPart part) {
    Lines lines;
    for (const int y : flow.lines) lines.push_back({y});
    if (part < flow.next) return lines;
    for (TextPart passed = flow.next; passed < part; passed = part_after(protocol, passed)) {
        if (passed.line == 0) lines = forgetting_tests(lines);
        lines =
            passed_over(protocol.records[passed.record], claims[passed.record], passed.line, lines);
    }
    const StudyRecord& record = protocol.records[part.record];
    if (part.line != 0) return lines;
    lines = forgetting_tests(lines);
    switch (record.head.record_type) {
    case STUDY_REC_NOTE: return started(lines, record.as<NoteRecord>().place_y);
    case STUDY_REC_TIMER: return started(lines, record.as<TimerRecord>().place_y);
    default: return lines;
    }
}

std::optional<TimerTest> stacked_below(const std::vector<StackedLine>& lines, int y,
                                       bool shows_test) {
    std::optional<TimerTest> reached;
    for (const StackedLine& line : lines) {
        if (line.y != y - STACK_STEP || (shows_test && line.test == TimerTest::none)) continue;
        reached = reached && *reached != line.test ? TimerTest::unknown : line.test;
    }
    return reached;
}

void line_reached(const ProtocolRecords& protocol, TextFlow& flow, TextPart part, int y) {
    flow.lines = {y};
    if (!(part < flow.next)) flow.next = part_after(protocol, part);
}
