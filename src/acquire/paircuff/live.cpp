// PAIRCUFF's live screen. The operator touches each chart as its pulse comes back.

#include "acquire/kit/dual/dual_buttons.h"
#include "acquire/kit/dual/dual_live.h"
#include "acquire/kit/dual/dual_screen.h"
#include "acquire/kit/study/ring.h"
#include "acquire/kit/study/screen.h"
#include "acquire/paircuff/marks.h"
#include "common/gate/client.h"

namespace {

constexpr int HIGHEST_PRESSURE_MMHG = 400;

// CAPTURE reports its release as another press, so the third event is the second press.
constexpr int CAPTURE_EVENTS_TO_CUT_SHORT = 3;

// The state of one live phase, made anew on each call of paircuff_live. What has to outlast the
// phase is kept in the program and its pair, which are only referred to here.
struct Live {
    PairCuff& program;
    Pair& pair;
    PairButtons buttons = dual_live_buttons({.cuffs = true, .probes = true});
    CuffControl cuffs;
    BySide<Readout> readouts;
    int arm_count = 0;        // above 0, the recording runs on until the ring is back at its mark
    Sides carried = NO_SIDE;  // kept since before this phase, with the marks they were filed with
};

void let_cuff_down(Side side) {
    (side == SIDE_RIGHT ? svc_deflate_right : svc_deflate_left)();
}

// Each side has a PPG code of its own; any other code is handled as a Doppler.
bool uses_ppg(const Live& live, Side side) {
    return live.pair.traces[side].test.probe_code == PPG_PROBES[side];
}

// The module has one Doppler, on its right channel, whichever limb the probe is held to.
void paircuff_select_probe(Live& live, Side side) {
    const bool ppg = uses_ppg(live, side);
    live.pair.traces[side].test.flags &= ~TEST_SCALE_ALT;
    dual_pane_records(live.buttons, side)[PANE_PROBE].label = ppg ? "PRB:PPG" : "PRB:DOP";
    // A kept side gets its label but sends nothing. Its command could otherwise switch the right
    // channel while the other side is still recording from it.
    if (includes(live.pair.kept, side)) return;
    link_send_command(ppg ? LINK_CHANNELS[side].select_ppg : LINK_CMD_R_SEL_DOPPLER);
    link_send_command(ppg ? LINK_CHANNELS[side].set_18 : LINK_CMD_R_SET_17);
}

void restart_side(Live& live, Side side) {
    Trace& trace = live.pair.traces[side];
    // Has to be cleared before paircuff_select_probe, which sends no commands for a kept side.
    live.pair.kept &= ~side;
    // From here on the side counts as new, so the next CAPTURE gives it a fresh mark.
    live.carried &= ~side;
    paircuff_select_probe(live, side);
    trace.test.flags &= ~TEST_DELETED;
    trace.test.output_text = {};
    // Old marks must go, or the ring could seem to be back at a mark that belongs to the last
    // recording.
    trace.test.marker_1 = trace.test.marker_2 = NO_MARKER;
    ring_restart(trace);
    let_cuff_down(side);
    dual_set_pane_buttons(live.buttons, side, false);
    vga_strip_clear(trace.strip);
}

// With the Doppler in use, only one side can be live.
void paircuff_do_over(Live& live, Sides sides) {
    const auto& [right, left] = live.pair.traces;
    const bool doppler =
        right.test.probe_code >= PROBE_DOPPLER_8 || left.test.probe_code >= PROBE_DOPPLER_8;
    for (const Side side : each_of(sides)) {
        // With a Doppler, a side restarts only while the other is kept. If both are kept and both
        // are asked for, the first one restarts, and the second then finds the first no longer
        // kept and stays as it is.
        if (!doppler || includes(live.pair.kept, other_side(side))) restart_side(live, side);
    }
    dual_update_side(live.pair, BOTH_SIDES);
}

void handle_pane(Live& live, Side side, PaneButton button) {
    Trace& trace = live.pair.traces[side];
    switch (button) {
    case PANE_CHART:
        live.pair.kept |= side;
        trace_stamp_capture(trace);
        // The recording of this side is over, so its cuff is let down at once, without waiting for
        // the other side.
        let_cuff_down(side);
        dual_set_pane_buttons(live.buttons, side, true);
        dual_update_side(live.pair, BOTH_SIDES);
        break;
    // Marking the test deleted also clears the strip, so the shared steps below take the buttons
    // off and show an empty chart.
    case PANE_DELETE: trace_mark_deleted(trace); [[fallthrough]];
    case PANE_KEEP:
        dual_set_pane_buttons(live.buttons, side, false);
        vga_strip_blit(trace.strip);
        break;
    case PANE_DO_OVER: paircuff_do_over(live, side); break;
    case PANE_PROBE:
        // Toggles the probe: PPG becomes PROBE_DOPPLER_8, and any Doppler code becomes this side's
        // PPG.
        trace.test.probe_code = uses_ppg(live, side) ? PROBE_DOPPLER_8 : PPG_PROBES[side];
        paircuff_select_probe(live, side);
        // Drawn last, since paircuff_select_probe writes the button's new label.
        svc_draw_button(dual_pane_records(live.buttons, side)[PANE_PROBE]);
        break;
    }
}

void handle_event(Live& live, int event) {
    Pair& pair = live.pair;
    // The results of trace_adjust and cuff_handle are not used: a change of level or cuff doesn't
    // restart a recording here.
    for (const Side side : each_of(pair.selected)) trace_adjust(pair.traces[side], event, side);
    cuff_handle(live.cuffs, event, pair.selected);
    volume_handle(pair.volume, event, live.buttons.volume_codes);
    if (event == BTN_SIDE) dual_next_live_side(pair);
    // Asks for both sides whatever is selected, and leaves it to paircuff_do_over which of them
    // may restart.
    if (event == END_DO_OVER) paircuff_do_over(live, BOTH_SIDES);
    for (const Side side : SIDES) {
        if (const auto button = dual_pane_button_pressed(live.buttons, side, event))
            handle_pane(live, side, *button);
    }
}

// True ends the phase. Without CAPTURE_AFTER_PRESS on the right record the first event does so.
// With it, the first event sets the marks and a count of 1, the release makes it 2, and the second
// press makes it 3 and cuts the recording short.
bool capture(Live& live) {
    if (!live.program.has(SIDE_RIGHT, CAPTURE_AFTER_PRESS)) return true;
    if (live.arm_count > 0) return ++live.arm_count == CAPTURE_EVENTS_TO_CUT_SHORT;
    // Whichever side was done over is taken anew; the others keep their marks.
    for (const Side side : each_of(BOTH_SIDES & ~live.carried)) {
        TestDataRecord& test = live.pair.traces[side].test;
        // The mark goes one place before view_end. Adding TEST_MAX_SAMPLES keeps the remainder
        // from being negative: a view_end of 0 gives TEST_MAX_SAMPLES - 1.
        test.marker_1 = (test.view_end - 1 + TEST_MAX_SAMPLES) % TEST_MAX_SAMPLES;
    }
    live.arm_count = 1;
    return false;
}

// An armed recording is timed by the last side that is live.
bool feed(Live& live, const ModulePacket& packet) {
    bool back_at_mark = false;
    for (const Side side : each_of(live.pair.live())) {
        Trace& trace = live.pair.traces[side];
        Reading reading = reading_of(packet, side);
        // A left side on the Doppler takes its samples from the right channel, where the Doppler
        // is. Status readings remain the side's own.
        if (!reading.is_status() && trace.test.probe_code == PROBE_DOPPLER_8)
            reading.word = packet.chan_right;
        ring_feed(trace, reading);
        // Compared after feeding, so that view_end includes this packet. A status reading never
        // counts as being back at the mark.
        back_at_mark = !reading.is_status() && trace.test.marker_1 == trace.test.view_end;
    }
    // Unless a CAPTURE has armed the recording, reaching a mark means nothing.
    return live.arm_count > 0 && back_at_mark;
}

void show_pressures(Live& live) {
    // Kept sides are passed over, so the pressure that start drew for them stays on the screen.
    for (const Side side : each_of(live.pair.live()))
        vga_draw_readout(live.readouts[side], live.pair.traces[side].last_cuff_mmhg);
}

void draw_screen(Live& live) {
    dual_draw_screen(live.pair, live.buttons.table.data());
    for (const Side side : SIDES) screen_label_cuff(side);
    dual_draw_gain_labels(live.pair);
    paircuff_redraw_traces(live.program);
    dual_update_side(live.pair, BOTH_SIDES);
}

void start(Live& live) {
    Pair& pair = live.pair;
    for (const Side side : SIDES) trace_send_gain(pair.traces[side], side);
    for (const Side side : SIDES) trace_send_baseline(pair.traces[side], side);
    for (const Side side : SIDES) paircuff_select_probe(live, side);
    // Setting the level to itself changes only the saved one. If the volume was muted at 5, the 5
    // is forgotten and Mute will bring back UNMUTED_LEVEL.
    volume_set(pair.volume, pair.volume.level);
    volume_send(pair.volume);

    // Noted before any event can change `kept`, so capture can tell the sides filed earlier from
    // those kept in this phase.
    live.carried = pair.kept;
    for (const Side side : SIDES) {
        const PairCuffRecord& record = live.program.records[side];
        const TestDataRecord& test = pair.traces[side].test;
        const bool kept = includes(pair.kept, side);
        ring_open(pair.traces[side]);
        cuff_set_targets(live.cuffs, side, record.cuff);
        live.readouts[side] = {CUFF_READOUTS[side], 0, HIGHEST_PRESSURE_MMHG,
                               record.pressure_limit + LINK_LIMIT_OFFSET_MMHG};
        // Has to follow the assignment above, which replaces the whole readout.
        if (kept) vga_draw_readout(live.readouts[side], test.value_at(test.view_end));
        dual_set_pane_buttons(live.buttons, side, kept);
    }
}

// Fills in only what is missing. With a first mark at 40, no second one and a view_end of 300, the
// marks become 40 and 300; a test without marks gets 0 and 300.
void place_missing_marks(TestDataRecord& test) {
    if (test.marker_1 < 0) test.marker_1 = 0;
    if (test.marker_2 < 0) test.marker_2 = test.view_end;
}

}  // namespace

Ending paircuff_live(PairCuff& program) {
    Pair& pair = program.pair;
    Live live{program, pair};
    // The screen goes first, as start draws the pane buttons and the kept pressures on top of it.
    draw_screen(live);
    start(live);
    const Ending ending = dual_live_run({
        .pair = pair,
        .buttons = live.buttons.table.data(),
        .cuffs = &live.cuffs,
        .on_event = [&](int event) { handle_event(live, event); },
        .on_packet = [&](const ModulePacket& packet) { return feed(live, packet); },
        .on_half_second = [&] { show_pressures(live); },
        .on_capture = [&] { return capture(live); },
    });
    // Done for both sides however the phase ended, so neither test leaves here with a negative
    // mark.
    for (const Side side : SIDES) place_missing_marks(pair.traces[side].test);
    return ending;
}
