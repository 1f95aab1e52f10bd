/*
 * Takes a page of two waveforms from its settings through recording to review. wave_pair_take
 * readies both traces, then gives dual_take_tests two steps: one sets up the module and runs the
 * live screen, the other runs the review. Both screens are drawn by wave_pair_draw, which differs
 * between them only in the buttons. The cuff labels and readouts appear only when page.pulse is
 * set.
 */
#include "acquire/kit/waveform/wave_pair.h"

#include "acquire/kit/dual/dual_screen.h"
#include "acquire/kit/study/rename_dialog.h"
#include "acquire/kit/study/review.h"
#include "acquire/kit/study/screen.h"
#include "common/gate/client.h"

namespace {

constexpr std::array REVIEW_BUTTONS = {
    FAST_BACKWARD_BUTTON, BACKWARD_BUTTON,  FAST_FORWARD_BUTTON, FORWARD_BUTTON,
    REVIEW_SIDE_BUTTON,   RENAME_BUTTON,    DO_OVER_BUTTON,      BACK_BUTTON,
    REVIEW_NEXT_BUTTON,   WIDE_NEXT_BUTTON, VIEW_BUTTON,         REVIEW_EXIT_BUTTON,
    END_OF_BUTTONS};

// Runs ahead of each live phase. The levels come from the traces and the volume from the pair, not
// from the page's settings, so what the operator last set is what the module gets.
void set_up_module(const WavePair& page) {
    page.select_sensors();
    svc_select_cuffs(page.cuff_code);
    link_send_nibbles(page.settings.right.nibble, page.settings.left.nibble);
    for (const Side side : SIDES) trace_send_levels(page.pair.traces[side], side);
    volume_send(page.pair.volume);
}

void show_window(WavePair& page, Side side) {
    const Trace& trace = page.pair.traces[side];
    vga_strip_blit(trace.strip);
    if (page.pulse) pulse_volume_show_cursor((*page.pulse)[side], trace.test);
}

void dual_scroll_review(WavePair& page, int steps) {
    int moved = 0;
    for (const Side side : each_of(page.pair.selected)) {
        moved += review_scroll(page.pair.traces[side], steps);
        show_window(page, side);
    }
    // The beep is for a step that moved no selected side; if one side is at its end and the other
    // still scrolls, there is none.
    if (moved == 0) svc_beep();
}

void dual_redraw_review(WavePair& page) {
    wave_pair_draw(page, REVIEW_BUTTONS.data());
    dual_review_side(page.pair, BOTH_SIDES);
}

Ending dual_review(WavePair& page) {
    dual_redraw_review(page);
    return review_run(REVIEW_BUTTONS.data(), [&](int event) {
        if (const int steps = review_steps(event); steps != 0) {
            dual_scroll_review(page, steps);
        } else if (event == BTN_SIDE) {
            dual_next_review_side(page.pair);
        } else if (event == BTN_RENAME) {
            rename_dialog(page.pair.run, REVIEW_BUTTONS.data());
            dual_redraw_review(page);
        }
    });
}

}  // namespace

Ending wave_pair_take(WavePair& page) {
    screen_offer_timer(page.options);
    for (const Side side : SIDES) {
        Trace& trace = page.pair.traces[side];
        trace_configure(trace, page.settings[side], page.chart_widths[side]);
        // The window takes trace.width, which trace_configure has just clamped to the pane, and
        // not the page's own figure, so the order matters.
        vga_strip_set_window(trace.strip, trace.width);
    }
    const auto acquire = [&] {
        set_up_module(page);
        return wave_pair_live(page);
    };
    return dual_take_tests(page.pair,
                           {page.probe_codes, acquire, [&] { return dual_review(page); }});
}

void wave_pair_draw(WavePair& page, const ButtonRecord* buttons) {
    dual_draw_screen(page.pair, buttons);
    for (const Side side : SIDES) {
        if (page.pulse) pulse_volume_draw_labels((*page.pulse)[side], side);
        // A deleted test has no window to plot, but its pane still gets its pulse volume labels.
        if (page.pair.traces[side].test.deleted()) continue;
        // Plotting fills the strip, and show_window then copies it to the screen.
        review_plot_window(page.pair.traces[side]);
        show_window(page, side);
    }
    dual_draw_gain_labels(page.pair);
}
