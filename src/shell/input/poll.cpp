/*
 * Turns four sources of input into one event per call and uses each call to keep the background
 * work going, so a loop that waits without polling stops that work too. The public calls other
 * than shell_tone() all go through poll(). The shared input_source steers it: while it names a
 * source, only the paced devices are polled, beginning with that source.
 */
#include "shell/input/poll.h"

#include <utility>

#include "platform/bios.h"
#include "shell/drivers/spooler.h"
#include "shell/input/sources.h"
#include "shell/keyboard/hook.h"
#include "shell/timers/procedure_timer.h"
#include "shell/timers/shell_timers.h"

namespace {

constexpr int QUIET_POLLS_TO_FLUSH = 3;

bool tone_pending = false;

void do_background_work() {
    spool_step();
    if (tmr_elapsed(TMR_BEEP) != 0) speaker_off();
    if (tmr_elapsed(TMR_SECONDS) != 0) ++shell_seconds;
    shell_proc_timer();
}

bool paced() {
    return tmr_elapsed(TMR_INPUT_PACE) != 0;
}

// A letter on the screen's keyboard follows Caps Lock.
int in_typed_case(int event) {
    // With Caps Lock off 'Q', 81, becomes 81 + 97 - 65 = 113, 'q'. Codes outside 65 to 90 pass
    // unchanged.
    return event >= 'A' && event <= 'Z' && !caps_lock_on() ? event + 'a' - 'A' : event;
}

// While a source holds a button, the sources before it aren't asked.
int poll_devices(const ButtonRecord* table) {
    // Taken once, because a press or release inside the calls below changes input_source, and the
    // later tests must go by who held at the start.
    const InputSource first = input_source;
    int event = EVT_NONE;
    if (first <= INPUT_SRC_TOUCH) event = in_typed_case(poll_touch(table));
    if (first <= INPUT_SRC_KEYPAD && event == EVT_NONE) event = poll_keypad(table);
    if (first <= INPUT_SRC_REMOTE && event == EVT_NONE) event = poll_remote(table);
    // A key press keeps the devices out for one paced poll only. Without this reset poll() would
    // never get back to poll_keyboard().
    if (first == INPUT_SRC_KEYBOARD) input_source = INPUT_SRC_NONE;
    if (event == EVT_NONE && std::exchange(tone_pending, false)) speaker_off();
    return event;
}

// The BIOS's keyboard is read with every call, everything else once in 40 ms.
int poll(const ButtonRecord* table, bool pass_text) {
    do_background_work();
    if (input_source != INPUT_SRC_NONE) return paced() ? poll_devices(table) : EVT_NONE;
    const bool hooked = kbd_hook_active();
    if (hooked && !paced()) return EVT_NONE;
    if (const int event = poll_keyboard(table, pass_text); event != EVT_NONE) return event;
    // Under the hook the pace was already asked above, so it isn't asked twice in one poll.
    return hooked || paced() ? poll_devices(table) : EVT_NONE;
}

int wait_release(const ButtonRecord* table, bool pass_text) {
    int event = EVT_NONE;
    do {
        event = poll(table, pass_text);
    } while (any_button_held());
    return event;
}

}  // namespace

int shell_poll_input(const ButtonRecord* table) {
    return poll(table, false);
}

int shell_poll_input_text(const ButtonRecord* table) {
    return poll(table, true);
}

int shell_wait_release(const ButtonRecord* table) {
    return wait_release(table, false);
}

int shell_wait_release_text(const ButtonRecord* table) {
    return wait_release(table, true);
}

void shell_flush_input(const ButtonRecord* table) {
    for (int quiet = 0; quiet < QUIET_POLLS_TO_FLUSH;) {
        // Quiet polls add up; a press between them doesn't set the count back.
        if (shell_poll_input(table) < 0) ++quiet;
        shell_wait_release(table);
    }
}

void shell_wait_for(const ButtonRecord* table, int code) {
    while (shell_poll_input(table) != code) {
    }
    // The held index means a place in this table, so the release is taken here, before the caller
    // goes on to another.
    shell_wait_release(table);
}

void shell_tone() {
    speaker_on(BEEP_HERTZ);
    tone_pending = true;
}
