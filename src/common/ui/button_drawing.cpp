/*
 * Draws a button as a filled face, a centred label and four bevels around the rim. One template
 * draws the bevels of all four sides; a raised and a pressed button differ only in the colours of
 * their Look. The routines leave their colour and text style set in the graphics library.
 */
#include "common/ui/button_drawing.h"

#include <algorithm>

#include "common/ui/drawing.h"

namespace {

struct Look {
    Color face;
    Color label;
    Color shaded_bevel;  // right and bottom
    Color lit_bevel;
    Color edge;
};

constexpr Look RAISED = {LIGHT_CYAN, BLACK, CYAN, WHITE, BLACK};
constexpr Look PRESSED = {CYAN, WHITE, BLACK, WHITE, WHITE};

// A trapezium that widens from the face's side at `at`, which runs `from`..`to`, outwards by
// `reach`. `line` draws with the coordinate across the side first.
template <class Line>
void bevel(int at, int from, int to, int reach, Color fill, Color edge, Line line) {
    // The sign of `reach` gives the direction: negative goes left or up, positive right or down.
    const int depth = std::abs(reach);
    gfx_setcolor(fill);
    for (int i = 0; i < depth; ++i) {
        const int across = at + (reach < 0 ? -i : i);
        // Each line is one pixel longer at both ends than the last, which gives the 45 degree
        // mitres where two bevels meet.
        line(across, from - i, across, to + i);
    }
    // The outline comes after the fill, which would otherwise cover its inner side.
    gfx_setcolor(edge);
    line(at, to, at, from);
    line(at, from, at + reach, from - depth);
    line(at + reach, from - depth, at + reach, to + depth);
    line(at + reach, to + depth, at, to);
}

void btn_bevel_vertical(int x, int top, int bottom, int reach, Color fill, Color edge) {
    bevel(x, top, bottom, reach, fill, edge, gfx_line);
}

void btn_bevel_horizontal(int left, int y, int right, int reach, Color fill, Color edge) {
    // Here the coordinate across the side is y, so the lambda swaps each pair back for gfx_line.
    bevel(y, left, right, reach, fill, edge,
          [](int y1, int x1, int y2, int x2) { gfx_line(x1, y1, x2, y2); });
}

void draw(const ButtonRecord& record, const Look& look) {
    if (record.kind != BTN_KIND_BUTTON) return;
    const auto [x1, y1, x2, y2] = record.box;
    draw_bar(look.face, record.box);
    draw_text(caption(look.label), x1 + (x2 - x1 + 1) / 2, y1 + (y2 - y1) / 2, record.label);
    // The bevel starts `d` inside the box and reaches exactly to its rim. A box from 0 to 50 gets
    // d = 50 / 8 + 1 = 7, so its right bevel runs from x 43 to 50.
    const int d = std::min(x2 - x1, y2 - y1) / 8 + 1;
    btn_bevel_vertical(x2 - d, y1 + d, y2 - d, d, look.shaded_bevel, look.edge);
    btn_bevel_horizontal(x1 + d, y2 - d, x2 - d, d, look.shaded_bevel, look.edge);
    btn_bevel_vertical(x1 + d, y1 + d, y2 - d, -d, look.lit_bevel, look.edge);
    btn_bevel_horizontal(x1 + d, y1 + d, x2 - d, -d, look.lit_bevel, look.edge);
}

}  // namespace

void btn_draw(const ButtonRecord& record) {
    draw(record, RAISED);
}

void btn_draw_pressed(const ButtonRecord& record) {
    draw(record, PRESSED);
}

void btn_draw_table(const ButtonRecord* table) {
    gfx_setcolor(WHITE);
    gfx_settextstyle(1);
    // A negative x1 ends the table; without such a record the loop runs past its end.
    for (; table->box.x1 >= 0; ++table) btn_draw(*table);
}
