// Everything in which the screen and the printer differ when a page is drawn.
#pragma once

#include "render/page/line.h"
#include "render/rows/draw_list.h"

// So many pixels for so many dots of the page, or samples of a channel.
struct Scale {
    int pixels;
    int dots;

    constexpr int of(int length) const { return length * pixels / dots; }
};

// The device's colour for each colour code of the page.
using ColourTable = std::array<uint8_t, REPORT_BLACK + 1>;

// The squares of the end markers, one below the other. A row takes whole bytes, and bit 7 of the
// first is its leftmost pixel.
struct MarkerGlyphs {
    int size;
    std::span<const uint8_t> bytes;

    constexpr int row_bytes() const { return (size + 7) / 8; }
};

struct Device {
    Scale across;
    Scale down;
    ColourTable colours;
    MarkerGlyphs markers;

    // A picture shows these of every `across.dots` columns, and moves on by these numbers of rows
    // in turn.
    std::span<const int> picture_columns;
    std::array<int, 2> picture_row_steps;

    void (*add_waveform)(DrawList& list, const ChannelSlot& slot, const ReportHeader& header);
    void (*add_text)(DrawList& list, const PageText& text);
    void (*add_line)(DrawList& list, const Line& line);

    uint8_t paper() const { return colours[REPORT_WHITE]; }
    uint8_t black() const { return colours[REPORT_BLACK]; }
};
