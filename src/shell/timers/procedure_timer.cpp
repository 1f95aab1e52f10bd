/*
 * Keeps the procedure timer's count, alarms and picture in one block, which is handed out together
 * with its entry functions. Counting is done by catching up: ptimer_update steps through the
 * seconds that have passed, and each step marks changed digits and checks alarms. ptimer_tick does
 * this and then draws what is marked. ptimer_reset must come first, as it fills in the entries and
 * the colon.
 */
#include "shell/timers/procedure_timer.h"

#include <algorithm>

#include "common/ui/big_glyphs.h"
#include "common/ui/text_8x14.h"
#include "shell/timers/shell_timers.h"

namespace {

constexpr int LAST_SECOND = 99 * 60 + 59;
constexpr int MOST_BEEPS = 5;

// The bitmap's byte columns: where each digit starts, from the seconds' units up, and the colon.
constexpr std::array<int, 4> DIGIT_COLUMNS = {10, 7, 3, 0};
constexpr int COLON_COLUMN = 6;
constexpr uint8_t COLON_DOT = 0x1F;

// The bitmap's top left corner at position 0.
constexpr int LEFT_EDGE = 205;
constexpr int TOP_EDGE = 209;
constexpr int LABEL_RISE = 12;

ProcTimerBlock timer;

// Marks the digits that change.
void follow_seconds() {
    const int s = timer.seconds;
    // 754 seconds is 12:34 and gives {4, 3, 2, 1}, units first.
    const std::array<int, 4> digits = {s % 10, s / 10 % 6, s / 60 % 10, s / 600};
    for (size_t i = 0; i < digits.size(); ++i) {
        // A mark stays until the digit is composed, so changes made while the timer is hidden
        // aren't lost.
        timer.digit_dirty[i] = timer.digit_dirty[i] || timer.digits[i] != digits[i];
        timer.digits[i] = digits[i];
    }
}

void ptimer_set_digits() {
    timer.seconds = std::clamp<int>(timer.seconds, 0, LAST_SECOND);
    follow_seconds();
    timer.digit_dirty.fill(true);
    timer.label_dirty = true;
}

void ptimer_check_alarms() {
    for (ProcTimerAlarm& alarm : timer.alarms) {
        // Of alarms due at the same second the one with the most beeps wins; one that asks for no
        // more than is already pending is passed over and not marked as fired.
        if (alarm.at_seconds == timer.seconds && !alarm.fired &&
            alarm.beeps > timer.beeps_pending) {
            timer.beeps_pending = alarm.beeps;
            alarm.fired = true;
        }
    }
}

void ptimer_step_done() {
    const bool at_limit = timer.seconds == (timer.count_up ? LAST_SECOND : 0);
    // The count stands still at its limit while the seconds go on, so alarms are checked there on
    // arrival only. Pending beeps still sound, one to a step.
    if (!at_limit || !timer.at_limit) ptimer_check_alarms();
    timer.at_limit = at_limit;
    if (timer.beeps_pending > 0) {
        shell_beep();
        --timer.beeps_pending;
    }
}

void ptimer_update() {
    // Going second by second keeps a late call from jumping over an alarm: after three seconds
    // there are three steps.
    for (; timer.running && timer.seconds_counted < shell_seconds; ++timer.seconds_counted) {
        timer.seconds = std::clamp(timer.seconds + (timer.count_up ? 1 : -1), 0, LAST_SECOND);
        follow_seconds();
        ptimer_step_done();
    }
}

void ptimer_start() {
    timer.running = true;
    ptimer_restart_clock();
    // Time spent stopped isn't counted. The step below checks the starting second, so an alarm set
    // for it sounds at once.
    timer.seconds_counted = shell_seconds;
    ptimer_step_done();
}

void ptimer_stop() {
    // Seconds that passed before the stop are counted first.
    ptimer_update();
    timer.running = false;
}

void rearm_alarms() {
    timer.at_limit = false;
    for (ProcTimerAlarm& alarm : timer.alarms) alarm.fired = false;
}

void ptimer_set_alarm(uint8_t slot, int16_t seconds, int8_t beeps) {
    if (slot >= timer.alarms.size() || seconds < 0 || seconds > LAST_SECOND) return;
    // 0, 1 and 2 become 1, 2 and 3 beeps, and anything higher becomes 5. Setting one alarm also
    // drops the pending beeps and rearms the others.
    timer.alarms[slot] = {seconds, static_cast<int8_t>(beeps <= 2 ? beeps + 1 : MOST_BEEPS)};
    timer.beeps_pending = 0;
    rearm_alarms();
}

void ptimer_clear_alarm(uint8_t slot) {
    if (slot < timer.alarms.size()) timer.alarms[slot].at_seconds = ProcTimerAlarm().at_seconds;
}

void ptimer_set_time(int16_t seconds) {
    const bool was_running = timer.running;
    // Stopping first settles the old count, so that no overdue second is taken off the new time.
    // The digits are clamped before the restart looks at the alarms.
    ptimer_stop();
    timer.seconds = seconds;
    rearm_alarms();
    ptimer_set_digits();
    if (was_running) ptimer_start();
}

void ptimer_set_position(uint8_t position) {
    timer.position = position;
    ptimer_set_digits();
}

// A digit only changes together with all those to its right.
bool ptimer_compose() {
    size_t digit = 0;
    for (; digit < DIGIT_COLUMNS.size() && timer.digit_dirty[digit]; ++digit) {
        timer.digit_dirty[digit] = false;
        // Ends as the column of the leftmost changed digit. From 12:39 to 12:40 two digits change,
        // row_skip is 7, and only the columns from there to the right are drawn.
        timer.row_skip = DIGIT_COLUMNS[digit];
        for (size_t row = 0; row < timer.bitmap.size(); ++row) {
            std::ranges::copy(big_glyph_row('0' + timer.digits[digit], row, timer.bitmap.size()),
                              &timer.bitmap[row][timer.row_skip]);
        }
    }
    // Position 40 moves the picture 40 pixels right and 20 up. The drawing divides x by 8, so it
    // lands on whole byte columns.
    timer.x = LEFT_EDGE + timer.position + 8 * timer.row_skip;
    timer.y = TOP_EDGE - timer.position / 2;
    return digit > 0;
}

void ptimer_tick() {
    ptimer_update();
    // While hidden nothing is composed, so the marks wait for the first tick after it is shown.
    if (!timer.visible || !ptimer_compose()) return;
    // The label is marked together with all the digits, so x is then the left edge of the whole
    // picture.
    if (timer.label_dirty) {
        timer.label_dirty = false;
        txt_set_colors(CYAN_ON_BLUE);
        txt_draw_string("Timer", timer.y - LABEL_RISE, timer.x / 8 + 1);
    }
    txt_set_colors(WHITE_ON_BLUE);
    for (size_t row = 0; row < timer.bitmap.size(); ++row) {
        vga_put(timer.y + row, timer.x / 8, std::span(timer.bitmap[row]).subspan(timer.row_skip));
    }
}

constexpr ProcTimerEntries ENTRIES = {
    .show = [] { timer.visible = true; },
    .hide = [] { timer.visible = false; },
    .start = ptimer_start,
    .stop = ptimer_stop,
    .set_count_up = [] { timer.count_up = true; },
    .set_count_down = [] { timer.count_up = false; },
    .tick = ptimer_tick,
    .set_alarm = ptimer_set_alarm,
    .clear_alarm = ptimer_clear_alarm,
    .set_time = ptimer_set_time,
    .set_position = ptimer_set_position,
};

}  // namespace

void ptimer_reset() {
    ptimer_restart_clock();
    // This clears the bitmap too, so the colon has to be written after it.
    timer = {.entry = ENTRIES};
    for (const int dot_top : {6, 19}) {
        for (int row = dot_top; row < dot_top + 5; ++row)
            timer.bitmap[row][COLON_COLUMN] = COLON_DOT;
    }
}

ProcTimerBlock& shell_proc_timer() {
    // Brings the count up to date before the caller reads it, which may sound a beep. The
    // reference is to the live block, not a copy.
    ptimer_update();
    return timer;
}
