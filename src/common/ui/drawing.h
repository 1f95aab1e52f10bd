// Short forms for what every screen does with the graphics routines.
#pragma once

#include <string_view>

#include "common/gate/buttons.h"
#include "common/gate/graphics_table.h"

// The size, justification and colour of a text.
struct TextStyle {
    Color color;
    int size = 1;
    Horizontal horizontal = Horizontal::left;
    Vertical vertical = Vertical::top;
};

// Double size, hanging from its top centre.
constexpr TextStyle heading(Color color) {
    return {color, 2, Horizontal::center, Vertical::top};
}

// Double size, around its centre.
constexpr TextStyle caption(Color color) {
    return {color, 2, Horizontal::center, Vertical::center};
}

// The style stays set.
inline void draw_text(const TextStyle& style, int x, int y, std::string_view text) {
    gfx_setcolor(style.color);
    gfx_settextstyle(style.size);
    gfx_settextjustify(style.horizontal, style.vertical);
    gfx_outtextxy(x, y, text);
}

inline void draw_bar(Color color, Rect box) {
    gfx_setfillstyle(color);
    gfx_bar(box.x1, box.y1, box.x2, box.y2);
}

inline void draw_frame(Color color, Rect box) {
    gfx_setcolor(color);
    gfx_rectangle(box.x1, box.y1, box.x2, box.y2);
}

// A line across the whole screen.
inline void draw_rule(Color color, int y) {
    gfx_setcolor(color);
    gfx_line(0, y, SCREEN_WIDTH - 1, y);
}

// A Rect from computed corners.
constexpr Rect rect(int x1, int y1, int x2, int y2) {
    return {static_cast<int16_t>(x1), static_cast<int16_t>(y1), static_cast<int16_t>(x2),
            static_cast<int16_t>(y2)};
}
