#include "common/chart/strip.h"

#include <algorithm>

#include "common/link/packet.h"
#include "common/ui/direct_video.h"

namespace {

constexpr ColorPair TRACE_COLORS = {YELLOW, BLACK};
constexpr int TOP_LEVEL = 0xFF;
constexpr uint8_t LAST_PIXEL = 0x01;
constexpr uint8_t LAST_TWO_PIXELS = 0x03;
constexpr uint8_t FIRST_PIXEL = 0x80;
constexpr int PIXELS_PER_BYTE = 8;

// The 256 levels span the strip's 156 rows, 39 rows for every 64 levels, to the nearer row.
constexpr int ROWS_TIMES = 39;
constexpr int ROWS_PER = 64;
static_assert(STRIP_ROWS * ROWS_PER == (TOP_LEVEL + 1) * ROWS_TIMES);

bool marked(int sample) {
    return (sample & LINK_SAMPLE_MARKER) != 0;
}

int row_of_level(int level) {
    return ((TOP_LEVEL - (level & TOP_LEVEL)) * ROWS_TIMES + ROWS_PER / 2) / ROWS_PER;
}

int row_of(int sample) {
    return row_of_level(marked(sample) ? sample - 1 : sample);
}

// The row that a segment starts on belongs to the segment before it, unless that was left out.
void plot_segment(Strip& strip, int from, int to, bool with_start, int column, uint8_t mask) {
    if (!with_start && from != to) from += from < to ? 1 : -1;
    for (int row = std::min(from, to); row <= std::max(from, to); ++row)
        strip.rows[row][column] |= mask;
}

}  // namespace

void vga_strip_set_window(Strip& strip, int chart_width) {
    // The window spreads by a word on either side of the byte that it always shows.
    const int words = (chart_width / PIXELS_PER_BYTE - 1) / 2;
    strip.window_bytes = std::clamp(2 * words + 1, 1, strip.pane.bytes);
}

void vga_strip_set_offset_line(Strip& strip, std::optional<int> baseline) {
    strip.offset_row = baseline ? std::optional(row_of_level(*baseline)) : std::nullopt;
}

void vga_strip_clear(Strip& strip) {
    strip.rows = {};
}

void vga_strip_plot_new(Strip& strip, int sample, int previous) {
    // Of two marked samples, only a swing from one edge to the other is drawn.
    if (marked(sample) && marked(previous) && ((sample + previous - 1) & TOP_LEVEL) != 0) return;
    const int from = row_of(previous);
    const int to = row_of(sample);
    plot_segment(strip, from, to, marked(sample) || marked(previous), strip.pane.bytes - 1,
                 from == to ? LAST_PIXEL : LAST_TWO_PIXELS);
}

void vga_strip_plot_at(Strip& strip, int sample, int previous, int x) {
    if (x < 0 || x >= strip.pane.width()) return;
    if (marked(sample) && marked(previous) && ((sample ^ previous) & TOP_LEVEL) == 0) return;
    plot_segment(strip, row_of(previous), row_of(sample), marked(previous), x / PIXELS_PER_BYTE,
                 FIRST_PIXEL >> x % PIXELS_PER_BYTE);
}

void vga_strip_shift_left(Strip& strip) {
    const int last = strip.pane.bytes - 1;
    for (auto& row : strip.rows) {
        for (int i = 0; i < last; ++i) row[i] = row[i] << 1 | row[i + 1] >> (PIXELS_PER_BYTE - 1);
        row[last] <<= 1;
    }
}

void vga_strip_shift_right(Strip& strip) {
    for (auto& row : strip.rows) {
        for (int i = strip.pane.bytes - 1; i > 0; --i)
            row[i] = row[i] >> 1 | row[i - 1] << (PIXELS_PER_BYTE - 1);
        row[0] >>= 1;
    }
}

void vga_strip_blit(const Strip& strip) {
    std::array<uint8_t, WIDE_PANE.bytes> solid{};
    solid.fill(0xFF);
    const int first = strip.pane.bytes - strip.window_bytes;
    vga_set_color(TRACE_COLORS);
    for (int row = 0; row < STRIP_ROWS; ++row) {
        const std::span bytes = row == strip.offset_row ? solid : strip.rows[row];
        vga_put(STRIP_TOP + row, strip.pane.column, bytes.subspan(first, strip.window_bytes));
    }
}
