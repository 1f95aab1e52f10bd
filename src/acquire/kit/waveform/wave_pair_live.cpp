// The live screen of PAIRVOL and PAIRPHOT.

#include "acquire/kit/dual/dual_buttons.h"
#include "acquire/kit/dual/dual_live.h"
#include "acquire/kit/dual/dual_screen.h"
#include "acquire/kit/study/ring.h"
#include "acquire/kit/study/screen.h"
#include "acquire/kit/waveform/wave_pair.h"

namespace {

// The state of one live phase, made anew on each call of wave_pair_live. The pair and the pulse
// volumes are the page's own, so changes to them last beyond the phase; the buttons and the cuff
// control don't.
struct Live {
    Pair& pair;
    std::optional<BySide<PulseVolume>>& pulse;
    PairButtons buttons;
    CuffControl cuffs;
};

// A pane's buttons reach beyond the window of a narrow chart: over the rest of the chart, whose
// pixels the strip is never blitted to, and over its frame and its ticks.
void dual_repaint_pane(const Trace& trace, Side side) {
    const Rect pane = dual_pane_box(side);
    // A chart as wide as its pane leaves nothing uncovered by the strip.
    if (trace.width == trace.strip.pane.width()) return;
    const Pane window = {trace.strip.pane.column, trace.strip.window_bytes};
    // The window is counted in bytes and the chart in samples, so their right edges can differ.
    // The bar starts where the window ends, while the frame line follows the chart: 200 samples
    // put it at pane.x1 + 201.
    const int beyond_window = window.x() + window.width();
    const int beyond_chart = pane.x1 + trace.width;
    draw_bar(BLUE, rect(beyond_window, pane.y1, pane.x2, pane.y2));
    gfx_setcolor(GRID_COLOR);
    gfx_line(beyond_chart + 1, GRID_TOP, beyond_chart + 1, GRID_TOP + GRID_HEIGHT);
    grid_draw_level_ticks(pane.x1 - GRID_INSET, GRID_TOP, grid_frame_width(trace.width));
}

// Leaves the ring as it stands, since its contents are the test that has been kept.
void keep(Live& live, Side side) {
    live.pair.kept |= side;
    trace_stamp_capture(live.pair.traces[side]);
    dual_set_pane_buttons(live.buttons, side, true);
    dual_update_side(live.pair, live.pair.selected);
}

void do_over(Live& live, Side side) {
    Trace& trace = live.pair.traces[side];
    live.pair.kept &= ~side;
    // Clears the deleted mark along with the other flags; only TEST_SCALE_ALT stays.
    trace.test.flags &= TEST_SCALE_ALT;
    ring_restart(trace);
    vga_strip_clear(trace.strip);
    dual_repaint_pane(trace, side);
    dual_set_pane_buttons(live.buttons, side, false);
    // The side done over need not be a selected one, so it is added to the sides that are updated.
    dual_update_side(live.pair, live.pair.selected | side);
}

void handle_pane(Live& live, Side side, PaneButton button) {
    // Keeping and doing over set the pane's buttons themselves. For the other buttons the code
    // below takes the buttons off and brings back the trace under them.
    if (button == PANE_CHART) return keep(live, side);
    if (button == PANE_DO_OVER) return do_over(live, side);
    Trace& trace = live.pair.traces[side];
    dual_repaint_pane(trace, side);
    if (button == PANE_DELETE) {
        const Rect pane = dual_pane_box(side);
        // The bar ends at pane.x1 + width, one pixel short of the frame line that the repaint
        // draws for a narrow chart.
        draw_bar(BLUE, rect(pane.x1, pane.y1, pane.x1 + trace.width, pane.y2));
        trace_mark_deleted(trace);
    }
    vga_strip_blit(trace.strip);
    dual_set_pane_buttons(live.buttons, side, false);
}

// A trace is only comparable along its length under one gain, one baseline and one pressure.
void handle_event(Live& live, int event) {
    Pair& pair = live.pair;
    for (const Side side : each_of(pair.selected)) {
        // Each side is adjusted on its own, so a step that is locked or at its limit on one side
        // leaves that side's recording running.
        if (trace_adjust(pair.traces[side], event, side)) ring_restart(pair.traces[side]);
    }
    for (const Side side : each_of(cuff_handle(live.cuffs, event, pair.selected)))
        ring_restart(pair.traces[side]);
    volume_handle(pair.volume, event, live.buttons.volume_codes);
    if (event == BTN_SIDE) dual_next_live_side(pair);
    for (const Side side : SIDES) {
        if (event == END_DO_OVER && !includes(pair.selected, side)) do_over(live, side);
        if (const auto button = dual_pane_button_pressed(live.buttons, side, event))
            handle_pane(live, side, *button);
    }
}

void show_volume(const Pair& pair, BySide<PulseVolume>& pulse, Side side,
                 const ModulePacket& packet) {
    vga_draw_scaled_readout(pulse[side].volume, pair.traces[side].test.status_value);
    // When the packet also has a status for the left side, the right side's turn leaves the
    // balance marks out. Otherwise they would be drawn from a new right volume and an old left
    // one.
    const bool left_follows = side == SIDE_RIGHT && reading_of(packet, SIDE_LEFT).is_status();
    if (pair.present() == BOTH_SIDES && !left_follows)
        vga_draw_balance_marks(pulse.right.volume, pulse.left.volume);
}

bool feed(Live& live, const ModulePacket& packet) {
    for (const Side side : each_of(live.pair.live())) {
        const Reading reading = reading_of(packet, side);
        // The ring is fed first because show_volume draws from the test's record and not from the
        // reading.
        ring_feed(live.pair.traces[side], reading);
        if (live.pulse && reading.is_status()) show_volume(live.pair, *live.pulse, side, packet);
    }
    // No packet ends this phase by itself.
    return false;
}

// Draws the last cuff pressure each half second instead of with each packet. A page without pulse
// volumes has no pressure readout.
void show_pressures(Live& live) {
    if (!live.pulse) return;
    for (const Side side : each_of(live.pair.live()))
        vga_draw_readout((*live.pulse)[side].pressure, live.pair.traces[side].last_cuff_mmhg);
}

void start(Live& live) {
    for (const Side side : SIDES) {
        Trace& trace = live.pair.traces[side];
        // A phase can begin with a side already kept. That side gets the buttons of a kept test
        // and the readouts of its record, as live readings are only drawn for live sides.
        const bool kept = includes(live.pair.kept, side);
        ring_open(trace);
        dual_set_pane_buttons(live.buttons, side, kept);
        if (!live.pulse) continue;
        PulseVolume& pulse = (*live.pulse)[side];
        pulse_volume_set_cuff(pulse, live.cuffs, side);
        // Has to come before the kept test's values are shown, or it would wipe the note of what
        // is on the screen.
        pulse_volume_forget_readouts(pulse);
        if (kept) pulse_volume_show_cursor(pulse, trace.test);
    }
    dual_update_side(live.pair, BOTH_SIDES);
}

}  // namespace

Ending wave_pair_live(WavePair& page) {
    Pair& pair = page.pair;
    // Only a page with pulse volumes gets the cuff buttons.
    Live live{pair, page.pulse, dual_live_buttons({.cuffs = page.pulse.has_value()})};
    // Drawing comes before start, because it builds the readouts that start resets and draws with.
    wave_pair_draw(page, live.buttons.table.data());
    start(live);
    // The callbacks refer to `live` and `pair`, which stay alive until this call returns.
    return dual_live_run({
        .pair = pair,
        .buttons = live.buttons.table.data(),
        .cuffs = &live.cuffs,
        .on_event = [&](int event) { handle_event(live, event); },
        .on_packet = [&](const ModulePacket& packet) { return feed(live, packet); },
        .on_half_second = [&] { show_pressures(live); },
    });
}
