/*
 * Renders a report into band files, then scrolls through them by showing four neighbouring bands
 * at a time. view_report reads the page and begins the first band before render_bands fills the
 * store, and view_run starts only when all rows have been rendered. Scrolling renders nothing
 * again: it reads the bands back from their files.
 */
#include "render/viewer/viewer.h"

#include "common/gate/client.h"
#include "common/ui/drawing.h"
#include "common/ui/screen_kit.h"
#include "render/rows/composer.h"
#include "render/screen/screen_device.h"

namespace {

constexpr int EXIT_NOTHING_TO_SHOW = 4;

constexpr int BANDS_SHOWN = 4;
// With nine bands and four shown, the top one can be at most 5, which shows bands 5 to 8.
constexpr int LAST_TOP_BAND = BAND_COUNT - BANDS_SHOWN;

enum ViewerButton : int16_t { BTN_UP = 100, BTN_DOWN, BTN_HOME, BTN_END, BTN_EXIT = 107 };

// Starts at row 400, right below the four bands of 100 rows.
constexpr Rect BUTTON_BAR = {0, 400, 639, 479};
constexpr ButtonRecord VIEWER_BUTTONS[] = {
    button(ARROW_UP, {0, 400, 149, 479}, KEY_UP, BTN_UP, PANEL_KEY_GAIN_UP),
    button(ARROW_DOWN, {160, 400, 309, 479}, KEY_DOWN, BTN_DOWN, PANEL_KEY_GAIN_DOWN),
    button("EXIT", {390, 400, 639, 479}, KEY_ESC, BTN_EXIT, PANEL_KEY_EXIT),
    hidden_button("HOME", {}, KEY_HOME, BTN_HOME, PANEL_KEY_BACK),
    hidden_button("END", {}, KEY_END, BTN_END, PANEL_KEY_NEXT),
    END_OF_BUTTONS,
};

enum class Sweep : bool { downward, upward };

// Only the order of drawing depends on the sweep, not the result: upward draws places 3, 2, 1, 0,
// at rows 300, 200, 100 and 0.
void show_bands(const BandStore& store, int top_band, Sweep sweep) {
    for (int step = 0; step < BANDS_SHOWN; ++step) {
        const int place = sweep == Sweep::downward ? step : BANDS_SHOWN - 1 - step;
        band_show(store, top_band + place, place * BAND_ROWS);
    }
}

// The top of the page is shown while the rest is still being rendered.
void render_bands(const Page& page, BandStore& store) {
    page_render(page, SCREEN_DEVICE, 0, [&](const Row& row) {
        // band_put_row has to come first, as it stores every row and moves store.band on. The
        // count is thus 4 as soon as bands 0 to 3 are complete, and since it gives true only for a
        // band's last row, they are shown once.
        if (band_put_row(store, row.pixels) && store.band == BANDS_SHOWN) {
            show_bands(store, 0, Sweep::downward);
        }
    });
}

void view_draw_button_bar() {
    draw_bar(BLACK, BUTTON_BAR);
    btn_draw_table_svc(VIEWER_BUTTONS);
}

void view_run(const BandStore& store) {
    // render_bands has left bands 0 to 3 on the screen, so they aren't drawn again here.
    int top_band = 0;
    const auto scroll_to = [&](int band, Sweep sweep) {
        top_band = band;
        show_bands(store, top_band, sweep);
    };
    view_draw_button_bar();
    while (true) {
        switch (svc_poll_input(VIEWER_BUTTONS)) {
        case BTN_UP:
        case held(BTN_UP):
            // At either end of the page these buttons do nothing, which keeps top_band from 0 to
            // LAST_TOP_BAND. HOME and END need no such check, but always redraw.
            if (top_band > 0) scroll_to(top_band - 1, Sweep::upward);
            break;
        case BTN_DOWN:
        case held(BTN_DOWN):
            if (top_band < LAST_TOP_BAND) scroll_to(top_band + 1, Sweep::downward);
            break;
        case BTN_HOME: scroll_to(0, Sweep::downward); break;
        case BTN_END: scroll_to(LAST_TOP_BAND, Sweep::upward); break;
        case BTN_EXIT: return svc_wait_release(VIEWER_BUTTONS);
        default: break;
        }
    }
}

// Drawing anything takes the card out of whatever colours the caller had set for direct video.
void reset_graphics_state() {
    gfx_setcolor(WHITE);
    gfx_setbkcolor(BLACK);
    gfx_moveto(0, 0);
    gfx_line(0, 0, 1, 1);
}

}  // namespace

int view_report(Arguments arguments, const BandFormat& format) {
    if (!svc_bind()) return EXIT_NOTHING_TO_SHOW;
    reset_graphics_state();
    // The first entry isn't used; the second is the path of the report.
    if (arguments.size() != 2) return EXIT_UNREADABLE_REPORT;

    Page page;
    const PageStatus status = page_read_file(arguments[1], page);
    if (status == PageStatus::unreadable) return EXIT_UNREADABLE_REPORT;
    BandStore store{format};
    // The page's status is tested first, so an invalid page creates no band file. Only a failure
    // to create the first band ends the program here; a later band that couldn't be stored is
    // passed over when shown.
    if (status == PageStatus::invalid || !band_begin(store)) return EXIT_NOTHING_TO_SHOW;
    render_bands(page, store);
    view_run(store);
    return 0;
}
