/*
 * Draws what the two charts share and keeps pair.selected, the set of sides that the buttons act
 * on. A Side press goes through next_selection and then through the live or the review update,
 * which masks the wanted sides by those available. If nothing is left, it falls back to whatever
 * is available.
 */
#include "acquire/kit/dual/dual_screen.h"

#include "acquire/kit/study/screen.h"
#include "common/ui/screen_kit.h"

namespace {

constexpr Place LIVE_SIDE_LABEL = {267, 34};
constexpr Place REVIEW_SIDE_LABEL = {387, 18};

void dual_draw_side_label(const Pair& pair, Place place) {
    // The set itself is the index: right is 1, left 2, both 3. Padding to five characters lets a
    // label cover the one before.
    constexpr std::array LABELS = {" NONE", "RIGHT", " LEFT", " BOTH"};
    vga_draw_text_double(CYAN_ON_BLUE, place, LABELS[pair.selected]);
}

Sides next_selection(Sides selected) {
    if (selected == BOTH_SIDES) return SIDE_RIGHT;
    return selected == SIDE_RIGHT ? Sides{SIDE_LEFT} : BOTH_SIDES;
}

}  // namespace

void dual_draw_screen(const Pair& pair, const ButtonRecord* buttons) {
    constexpr BySide<const char*> NAMES = {"RIGHT", "LEFT"};
    screen_begin(pair.run.title);
    for (const Side side : SIDES) {
        screen_draw_grid(pair.traces[side]);
        draw_text(heading(GRID_COLOR), SIDE_OFFSETS[side] + 157, 187, NAMES[side]);
    }
    btn_draw_table_svc(buttons);
}

void dual_draw_gain_labels(const Pair& pair) {
    for (const Side side : SIDES) {
        screen_label_gain(side);
        trace_draw_gain_label(pair.traces[side]);
    }
}

void dual_blit_strips(const Pair& pair) {
    for (const Side side : SIDES) vga_strip_blit(pair.traces[side].strip);
}

void dual_update_side(Pair& pair, Sides wanted) {
    pair.selected = wanted & pair.live();
    // With only the left side live, a wanted right gives the empty set, so left is selected. If no
    // side is live, it stays empty and reads NONE.
    if (pair.selected == NO_SIDE) pair.selected = pair.live();
    dual_draw_side_label(pair, LIVE_SIDE_LABEL);
}

void dual_review_side(Pair& pair, Sides wanted) {
    pair.selected = wanted & pair.present();
    if (pair.selected == NO_SIDE) pair.selected = pair.present();
    dual_draw_side_label(pair, REVIEW_SIDE_LABEL);
}

void dual_next_live_side(Pair& pair) {
    dual_update_side(pair, next_selection(pair.selected));
}

void dual_next_review_side(Pair& pair) {
    dual_review_side(pair, next_selection(pair.selected));
}
