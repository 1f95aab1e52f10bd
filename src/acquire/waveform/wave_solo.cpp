/*
 * Runs a test of one waveform on one channel, first live and then in review, for programs that
 * fill in a WaveSolo. wave_solo_take configures the trace and the module, then hands the two
 * phases to single_take_test as callbacks. Both phases work on the same trace: packets fill it
 * through the ring while live, and the review scrolls through what was kept. The optional pulse
 * decides in each phase whether the cuff and volume parts take part.
 */
#include "acquire/waveform/wave_solo.h"

#include <vector>

#include "acquire/frame/live_loop.h"
#include "acquire/frame/rename_dialog.h"
#include "acquire/frame/review.h"
#include "acquire/frame/ring.h"
#include "acquire/frame/screen.h"
#include "common/gate/client.h"
#include "common/ui/screen_kit.h"

namespace {

constexpr std::array REVIEW_BUTTONS = {
    FAST_BACKWARD_BUTTON, BACKWARD_BUTTON, FAST_FORWARD_BUTTON, FORWARD_BUTTON,
    RENAME_BUTTON,        DO_OVER_BUTTON,  BACK_BUTTON,         REVIEW_NEXT_BUTTON,
    WIDE_NEXT_BUTTON,     VIEW_BUTTON,     REVIEW_EXIT_BUTTON,  END_OF_BUTTONS};

std::vector<ButtonRecord> live_buttons(bool with_cuff) {
    std::vector table = {GAIN_UP_BUTTON, GAIN_DOWN_BUTTON, BASELINE_UP_BUTTON, BASELINE_DOWN_BUTTON,
                         BACK_BUTTON,    NEXT_BUTTON,      EXIT_BUTTON,        CAPTURE_BUTTON,
                         VOLUME_UP_KEY,  VOLUME_DOWN_KEY,  MUTE_KEY,           END_OF_BUTTONS};
    if (with_cuff) {
        // The two cuff buttons go in ahead of the first entry with the code END_EXIT, so the end
        // marker stays last in the table.
        table.insert(std::ranges::find(table, END_EXIT, &ButtonRecord::code),
                     {INFLATE_BUTTON, DEFLATE_BUTTON});
    }
    return table;
}

void draw_screen(WaveSolo& page, const ButtonRecord* buttons) {
    screen_begin(page.single.run.title);
    screen_draw_grid(page.single.trace);
    if (page.pulse) pulse_volume_draw_labels(*page.pulse, SIDE_RIGHT);
    screen_label_gain();
    btn_draw_table_svc(buttons);
    trace_draw_gain_label(page.single.trace);
}

// The event is offered to the trace, the cuffs and the volume in turn, and each picks out what
// concerns it. A change to the trace or a cuff command restarts the ring; a change of volume
// doesn't.
void handle_live_event(WaveSolo& page, CuffControl& cuffs, int event) {
    Trace& trace = page.single.trace;
    if (trace_adjust(trace, event, page.channel)) ring_restart(trace);
    if (cuff_handle(cuffs, event, page.channel) != NO_SIDE) ring_restart(trace);
    volume_handle(page.single.volume, event);
}

// The ring gets the reading first, and the volume readout is then drawn from the trace's status
// value, for status readings only. The result is false for each packet, so feed never asks for
// anything through it.
bool feed(WaveSolo& page, const ModulePacket& packet) {
    const Reading reading = reading_of(packet, page.channel);
    ring_feed(page.single.trace, reading);
    if (page.pulse && reading.is_status())
        vga_draw_scaled_readout(page.pulse->volume, page.single.trace.test.status_value);
    return false;
}

void show_pressure(WaveSolo& page) {
    if (page.pulse) vga_draw_readout(page.pulse->pressure, page.single.trace.last_cuff_mmhg);
}

// The selector holds the record's code only while a live phase runs.
Ending acquire(WaveSolo& page) {
    Trace& trace = page.single.trace;
    svc_select_cuffs(page.cuff_code);
    // The test has to begin before the live loop is set up below, which takes its speed from
    // trace.test.
    trace_begin_test(trace, page.single.run.file_name, page.probe_code);
    trace_send_levels(trace, BOTH_SIDES);
    // The table is built at run time and lives in this function, so it must outlast live_run,
    // which gets a bare pointer to it. The same holds for cuffs.
    const std::vector buttons = live_buttons(page.pulse.has_value());
    draw_screen(page, buttons.data());

    CuffControl cuffs{DelayReload::after_manual_move};
    if (page.pulse) pulse_volume_set_cuff(*page.pulse, cuffs, page.channel);
    ring_open(trace);
    const Ending ending = live_run({
        .buttons = buttons.data(),
        .speed = trace.test.speed(),
        .cuffs = &cuffs,
        .on_event = [&](int event) { handle_live_event(page, cuffs, event); },
        .on_packet = [&](const ModulePacket& packet) { return feed(page, packet); },
        .on_half_second = [&] { show_pressure(page); },
        .on_stop = [&] { ring_stop(trace); },
    });
    // The ending is kept aside while the ring is closed, which waits until the live loop has
    // returned and no more packets are fed.
    ring_close_behind_next_slot(trace);
    return ending;
}

void show_window(WaveSolo& page) {
    vga_strip_blit(page.single.trace.strip);
    if (page.pulse) pulse_volume_show_cursor(*page.pulse, page.single.trace.test);
}

// Paints the whole page, whereas show_window renews just the strip and the cursor. Scrolling needs
// only the latter.
void redraw_review(WaveSolo& page) {
    draw_screen(page, REVIEW_BUTTONS.data());
    review_plot_window(page.single.trace);
    show_window(page);
}

Ending review(WaveSolo& page) {
    redraw_review(page);
    return review_run(REVIEW_BUTTONS.data(), [&](int event) {
        if (const int steps = review_steps(event); steps != 0) {
            // The scroll runs first, as an argument of the beep, which compares the steps asked
            // for with what the scroll returned.
            review_beep_for_missed_steps(steps, review_scroll(page.single.trace, steps));
            show_window(page);
        } else if (event == BTN_RENAME) {
            rename_dialog(page.single.run, REVIEW_BUTTONS.data());
            // The dialog is drawn over the page, so everything is painted again, not just the
            // window.
            redraw_review(page);
        }
    });
}

}  // namespace

// The page must outlive the call, as both callbacks hold it by reference.
Ending wave_solo_take(WaveSolo& page) {
    Trace& trace = page.single.trace;
    trace_configure(trace, page.settings, page.chart_width);
    // The strip takes its width from the trace, so this has to follow trace_configure.
    vga_strip_set_window(trace.strip, trace.width);
    link_send_nibbles(page.settings.nibble, page.settings.nibble);
    volume_send(page.single.volume);
    screen_offer_timer(page.options);
    return single_take_test(
        page.single, [&] { return acquire(page); }, [&] { return review(page); });
}
