/*
 * Draws the parts that study screens share and ticks the procedure timer with each poll.
 * screen_begin clears everything, so it has to come before the grid and the labels. Labels that
 * belong to a side add its SIDE_OFFSETS entry, so one set of positions serves both charts.
 */
#include "acquire/kit/study/screen.h"

#include "common/gate/client.h"

void screen_begin(std::string_view title) {
    vga_set_color(CYAN_ON_BLUE);
    vga_clear_screen();
    svc_proc_timer().entry.set_position(0);  // which has the timer drawn afresh
    draw_text(heading(YELLOW), SCREEN_WIDTH / 2, 0, title);
}

void screen_draw_grid(const Trace& trace) {
    gfx_setcolor(GRID_COLOR);
    grid_draw_frame(trace.strip.pane.x() - GRID_INSET, GRID_TOP, trace.width);
}

void screen_label(int x, int y, std::string_view text) {
    draw_text({WHITE}, x, y, text);
}

void screen_label_gain(Side side) {
    screen_label(SIDE_OFFSETS[side], 210, "Gain:");
}

void screen_label_cuff(Side side) {
    screen_label(SIDE_OFFSETS[side] + 50, 226, "mmHg");
}

void screen_label_source(std::string_view source, bool gain_in_hertz) {
    vga_draw_text_double(CYAN_ON_BLUE, {267, 31}, source);
    screen_label(0, 194, "Gain:");
    // Blue is the background, so without hertz the unit can't be seen and an earlier one is wiped.
    draw_text({gain_in_hertz ? WHITE : BLUE}, 120, 194, "Hz/mm");
}

void screen_offer_timer(uint8_t options) {
    const ProcTimerEntries& timer = svc_proc_timer().entry;
    timer.hide();
    if ((options & OPTION_SHOW_TIMER) != 0) timer.show();
}

int screen_poll(const ButtonRecord* buttons) {
    svc_proc_timer().entry.tick();
    return svc_poll_input(buttons);
}
