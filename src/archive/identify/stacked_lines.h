// The line that notes and timers stack below, followed through a protocol as PAGEGEN moves it.
#pragma once

#include <optional>

#include "archive/identify/claims.h"
#include "archive/identify/protocol.h"
#include "archive/identify/text_item.h"

// The part that PAGEGEN places after this one: a timer's lines come one after the other.
TextPart part_after(const ProtocolRecords& protocol, TextPart part);

// What a line that the stack may have reached says of the test of the timer whose lines were
// passed to reach it: its own line moves only where the timer had its test, a site's only where
// the site had a text.
enum class TimerTest : uint8_t { unknown, had, none };

struct StackedLine {
    int y;
    TimerTest test = TimerTest::unknown;

    bool operator==(const StackedLine&) const = default;
};

// Where the line may stand when this part places its text: the parts since the last text that
// matched placed none, yet some of them may have moved it.
std::vector<StackedLine> lines_before(const ProtocolRecords& protocol, const Claims& claims,
                                      const TextFlow& flow, TextPart part);

// Whether a stacked text at y lies one step below one of them, and what that says of the timer's
// test; one that shows the timer had its test can't lie below a line reached only without one.
std::optional<TimerTest> stacked_below(const std::vector<StackedLine>& lines, int y,
                                       bool shows_test);

// The part placed a text at y, where the line now stands.
void line_reached(const ProtocolRecords& protocol, TextFlow& flow, TextPart part, int y);
