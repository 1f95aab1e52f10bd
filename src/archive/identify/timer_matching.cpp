#include "archive/identify/timer_matching.h"

#include "archive/identify/stacked_lines.h"
#include "archive/identify/text_claims.h"
#include "archive/identify/timer_labels.h"

namespace {

// A line of a timer: a time, and a label that ends where the time begins. Both are placed without
// bit 7 of the line's attribute, which moves only the time.
struct TimerLine {
    TextPart part;
    int x;
    uint8_t attr;
    uint8_t flags;
    Claim time_seen;
    Claim label_seen;
    std::string_view label;
    bool label_is_template;  // a site's, which names what was timed
    bool time_may_be_empty;  // only the timer's own result is placed when it is empty
    bool may_have_text;      // a site's has none when the timer had no test
    int widest_label;
};

uint8_t placed_attr(const TimerLine& line) {
    return line.attr & ~TIMER_ATTR_RIGHT_ALIGNED;
}

bool wants_label(const TimerLine& line) {
    const int mode = line.flags & TIMER_LABEL_MASK;
    return mode == TIMER_LABEL_ALWAYS || (mode == TIMER_LABEL_WITH_TEXT && line.may_have_text);
}

// Without its time, which shows whenever the line has one to place.
bool label_may_stand_alone(const TimerLine& line) {
    const int mode = line.flags & TIMER_LABEL_MASK;
    return mode == TIMER_LABEL_ALWAYS ||
           (mode == TIMER_LABEL_WITH_TEXT && (line.flags & TIMER_PLACES_TEXT) == 0);
}

bool names_a_site(std::string_view label_template, std::string_view text) {
    const std::vector<std::string> labels = every_site_label(label_template);
    return std::ranges::find(labels, text) != labels.end();
}

// A label that doesn't fit to the left of x isn't placed at all.
bool label_ends_at(const TimerLine& line, const TextItem& item, int x) {
    return item.attr == placed_attr(line) && item.x >= 0 &&
           item.x + text_width(item.text, item.attr) == x;
}

bool label_text_fits(const TimerLine& line, const TextItem& item) {
    return line.label_is_template ? names_a_site(line.label, item.text)
                                  : line.label.starts_with(item.text);
}

bool is_time(const TimerLine& line, const TextItem& item) {
    const bool right = (line.attr & TIMER_ATTR_RIGHT_ALIGNED) != 0;
    return item.attr == placed_attr(line) && item.text.size() <= TIMER_TIME_LENGTH &&
           (line.time_may_be_empty || !item.text.empty()) &&
           aligned_at(item, line.x, right ? TextAlign::right : TextAlign::left);
}

// What the line's place shows of the timer's test, unless it contradicts what was shown before.
std::optional<Claim> test_shown(Claim claim, std::optional<TimerTest> reached) {
    if (!reached) return std::nullopt;
    if (*reached == TimerTest::unknown) return Claim{0};
    const Claim shown =
        *reached == TimerTest::had ? TIMER_SHOWN_WITH_TEST : TIMER_SHOWN_WITHOUT_TEST;
    const Claim other = shown ^ (TIMER_SHOWN_WITH_TEST | TIMER_SHOWN_WITHOUT_TEST);
    if ((claim & other) != 0) return std::nullopt;
    return shown;
}

template <class OnItsLine>
bool line_takes(const ProtocolRecords& protocol, const TimerLine& line, const TextItem& item,
                bool as_label, Claim& claim, TextFlow& flow, OnItsLine on_its_line) {
    // The time comes first: a label seen alone has none.
    const bool time_seen = (claim & line.time_seen) != 0;
    const bool label_seen = (claim & line.label_seen) != 0;
    const auto shown_at = [&](bool shows_test) {
        return test_shown(claim, on_its_line(item, shows_test));
    };
    std::optional<Claim> shown;
    if (!as_label && !time_seen && !label_seen && line.may_have_text &&
        (line.flags & TIMER_PLACES_TEXT) != 0 && is_time(line, item) && (shown = shown_at(true))) {
        flow.begin_note(item, line.part);
        // Its label ends where the time would begin, had it not been kept on the page.
        const bool right = (line.attr & TIMER_ATTR_RIGHT_ALIGNED) != 0;
        flow.note_x = line.x - (right ? text_width(item.text, item.attr) : 0);
        flow.label_due =
            wants_label(line) && !label_may_start_off_page(flow.note_x, line.widest_label);
        line_reached(protocol, flow, line.part, item.y);
        claim |= line.time_seen | *shown;
        return true;
    }
    if (label_seen || !wants_label(line)) return false;
    const bool waits_for_text = (line.flags & TIMER_LABEL_MASK) == TIMER_LABEL_WITH_TEXT;
    const bool placed =
        time_seen ? flow.continues_note(item, line.part) && label_ends_at(line, item, flow.note_x)
                  : label_may_stand_alone(line) && label_ends_at(line, item, line.x) &&
                        (shown = shown_at(waits_for_text));
    if (!placed || !label_text_fits(line, item)) return false;
    line_reached(protocol, flow, line.part, item.y);
    flow.label_due = false;
    claim |= line.label_seen | shown.value_or(0);
    return true;
}

}  // namespace

bool timer_line_takes(const ProtocolRecords& protocol, TextPart part, const TextItem& item,
                      bool as_label, Claims& claims, TextFlow& flow) {
    const auto timer = protocol.records[part.record].as<TimerRecord>();
    Claim& claim = claims[part.record];
    const Claim time_seen = timer_time_claim(part.line);
    const Claim label_seen = timer_label_claim(part.line);
    if (part.line == 0) {
        // An empty label of the timer's own is never placed.
        const uint8_t flags =
            timer.timer_label.empty() ? timer.timer_flags & ~TIMER_LABEL_MASK : timer.timer_flags;
        const TimerLine own{part,
                            timer.place_x,
                            timer.timer_attr,
                            flags,
                            time_seen,
                            label_seen,
                            timer.timer_label.view(),
                            false,
                            true,
                            true,
                            timer_own_label_width(timer)};
        const auto at_own_y = [&](const TextItem& text, bool) {
            return text.y == timer.place_y ? std::optional(TimerTest::unknown) : std::nullopt;
        };
        return line_takes(protocol, own, item, as_label, claim, flow, at_own_y);
    }
    const TimerSiteBlock& block = timer.sites[part.line - 1];
    const TimerLine site{part,
                         block.x,
                         timer.timer_site_attr,
                         block.flags,
                         time_seen,
                         label_seen,
                         block.label_template.view(),
                         true,
                         false,
                         !timer_had_no_test(timer, claim),
                         timer_site_label_width(timer, part.line - 1)};
    // A time, or a label that waits for it, shows that the timer had its test.
    const auto on_its_line = [&](const TextItem& text, bool shows_test) {
        if ((block.flags & TIMER_STACKED) == 0) {
            return text.y == block.y ? std::optional(TimerTest::unknown) : std::nullopt;
        }
        return stacked_below(lines_before(protocol, claims, flow, part), text.y, shows_test);
    };
    return line_takes(protocol, site, item, as_label, claim, flow, on_its_line);
}
