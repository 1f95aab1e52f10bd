// What a timer notes in its claim as it takes the texts of its lines.
#pragma once

#include "archive/identify/claims.h"
#include "common/records/study_layout.h"

// What a note has taken.
enum NoteClaims : Claim { NOTE_VALUE_SEEN = 0x01, NOTE_LABEL_SEEN = 0x02 };

// A timer's own line is line 0, its sites lines 1 to 4; each has a bit for its time and its label.
constexpr int TIMER_CLAIM_BITS_PER_LINE = 2;

constexpr Claim timer_time_claim(size_t line) {
    return Claim(0x01 << TIMER_CLAIM_BITS_PER_LINE * line);
}

constexpr Claim timer_label_claim(size_t line) {
    return Claim(0x02 << TIMER_CLAIM_BITS_PER_LINE * line);
}

// Where a timer's line stands may show whether the timer had its test: one that its passed lines
// reach only without it, or only with it.
constexpr Claim TIMER_SHOWN_WITHOUT_TEST = 0x0400;
constexpr Claim TIMER_SHOWN_WITH_TEST = 0x0800;
static_assert(timer_label_claim(TimerRecord{}.sites.size()) < TIMER_SHOWN_WITHOUT_TEST);

// A timer that places its own time does so whenever it had its test, even when the time is empty.
// Once its own line has been passed without it, the timer had none, and none of its sites had a
// text to place or to wait for.
inline bool timer_had_no_test(const TimerRecord& timer, Claim claim) {
    const bool no_own_time =
        (timer.timer_flags & TIMER_PLACES_TEXT) != 0 && (claim & timer_time_claim(0)) == 0;
    return no_own_time || (claim & TIMER_SHOWN_WITHOUT_TEST) != 0;
}
