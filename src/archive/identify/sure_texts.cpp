#include "archive/identify/sure_texts.h"

#include <algorithm>

#include "archive/identify/fixed_formulas.h"
#include "archive/identify/text_claims.h"
#include "archive/identify/timer_labels.h"
#include "archive/identify/timer_matching.h"

namespace {

// A timer line's label, where it ends when the line places no time or a left-aligned one.
struct LineLabel {
    size_t line;
    int x;
    int widest;
    uint8_t flags;
    uint8_t attr;
};

// A label that is always wanted is placed, unless a time pushes it off the page; that time is then
// placed instead, and either may have been taken for the other, which a label as short looks like.
// A label that waits for the line's text follows a time that is placed; as a left-aligned time
// leaves the label where it would be without one, the two can't be mistaken for each other. The
// timer's own label may wait for the test alone, without a time of its own to follow.
bool label_taken(const LineLabel& label, Claim claim, bool had_test) {
    if (label_may_start_off_page(label.x, label.widest)) return true;
    const bool time_taken = (claim & timer_time_claim(label.line)) != 0;
    const bool label_taken = (claim & timer_label_claim(label.line)) != 0;
    const int mode = label.flags & TIMER_LABEL_MASK;
    const bool wanted_after_time = mode == TIMER_LABEL_ALWAYS || mode == TIMER_LABEL_WITH_TEXT;
    const bool left_aligned = (label.attr & TIMER_ATTR_RIGHT_ALIGNED) == 0;
    const bool places_time = (label.flags & TIMER_PLACES_TEXT) != 0;
    if (mode == TIMER_LABEL_ALWAYS && !time_taken && !label_taken) return false;
    if (mode == TIMER_LABEL_WITH_TEXT && had_test && !places_time && !label_taken) return false;
    return !(time_taken && wanted_after_time && left_aligned && !label_taken);
}

// A time is placed only from a test, and so is a label that waits for one; where a line stands may
// show it too.
bool timer_had_test(const TimerRecord& timer, Claim claim) {
    if ((claim & TIMER_SHOWN_WITH_TEST) != 0) return true;
    for (size_t line = 0; line < TIMER_LINES; ++line) {
        const uint8_t flags = line == 0 ? timer.timer_flags : timer.sites[line - 1].flags;
        const bool label_waits = (flags & TIMER_LABEL_MASK) == TIMER_LABEL_WITH_TEXT;
        if ((claim & timer_time_claim(line)) != 0) return true;
        if (label_waits && (claim & timer_label_claim(line)) != 0) return true;
    }
    return false;
}

bool timer_labels_taken(const TimerRecord& timer, Claim claim) {
    // An empty label of the timer's own is never placed.
    if (!timer.timer_label.empty() && !label_taken({0, timer.place_x, timer_own_label_width(timer),
                                                    timer.timer_flags, timer.timer_attr},
                                                   claim, timer_had_test(timer, claim))) {
        return false;
    }
    for (size_t site = 0; site < timer.sites.size(); ++site) {
        const TimerSiteBlock& block = timer.sites[site];
        const LineLabel label{site + 1, block.x, timer_site_label_width(timer, site), block.flags,
                              timer.timer_site_attr};
        // A site's label waits for the site's own text, which its time shows when it is placed.
        if (!label_taken(label, claim, false)) return false;
    }
    return true;
}

// A label that is always shown stands at 0 when it doesn't fit; one shown only with the note's
// text has that text after it.
bool note_texts_taken(const NoteRecord& note, Claim claim) {
    if (note.note_label.empty()) return true;
    switch (note.note_flags & NOTE_MODE_MASK) {
    case NOTE_LABEL_ALWAYS: return (claim & NOTE_LABEL_SEEN) != 0;
    case NOTE_LABEL_WITH_DATA:
        return (claim & NOTE_LABEL_SEEN) == 0 || (claim & NOTE_VALUE_SEEN) != 0;
    default: return true;
    }
}

bool record_texts_taken(const StudyRecord& record, Claim claim) {
    switch (record.head.record_type) {
    case STUDY_REC_TEXT:
        return claim != 0 || !condition_always_holds(record.as<TextRecord>().text_condition.view());
    case STUDY_REC_TIMER: return timer_labels_taken(record.as<TimerRecord>(), claim);
    case STUDY_REC_NOTE: return note_texts_taken(record.as<NoteRecord>(), claim);
    default: return true;
    }
}

}  // namespace

bool sure_texts_taken(const ProtocolRecords& protocol, const Claims& claims) {
    for (size_t index = 0; index < protocol.count; ++index) {
        if (!record_texts_taken(protocol.records[index], claims[index])) return false;
    }
    return true;
}
