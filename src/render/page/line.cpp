/*
 * Turns a stored line record into the form that the rasteriser expects. The clip window is settled
 * first, because it decides whether each end keeps its marker; then the ends are put in drawing
 * order.
 */
#include "render/page/line.h"

#include <tuple>

namespace {

// Keeps lines out of the patient header, and leaves room for a marker at the page's edges.
constexpr LineWindow LARGEST_WINDOW = {11, 216, 2388, 3138};

constexpr int NIBBLE_BITS = 4;
constexpr int LOW_NIBBLE = 0x0F;

LineWindow window_of(const ClipWindow& clip) {
    LineWindow window = {
        std::max<int>(clip.x1, LARGEST_WINDOW.x1), std::max<int>(clip.y1, LARGEST_WINDOW.y1),
        std::min<int>(clip.x2, LARGEST_WINDOW.x2), std::min<int>(clip.y2, LARGEST_WINDOW.y2)};
    // A record may give its corners in reverse: x from 500 to 100 becomes 100 to 500.
    if (window.x2 < window.x1) std::swap(window.x1, window.x2);
    if (window.y2 < window.y1) std::swap(window.y1, window.y2);
    return window;
}

LineEnd end_of(int x, int y, int marker, const LineWindow& window) {
    // Tested before clamping, so an end off the page loses its marker instead of showing it at the
    // edge.
    const bool inside = x >= window.x1 && x <= window.x2 && y >= window.y1 && y <= window.y2;
    return {std::clamp(x, 0, REPORT_PAGE_WIDTH - 1), std::clamp(y, 0, REPORT_PAGE_HEIGHT - 1),
            inside ? std::min(marker, END_MARKER_SHAPES) : 0};
}

}  // namespace

Line page_normalize_line(const LineRecord& record) {
    const LineWindow clip = window_of(record.clip);
    LineEnd start = end_of(record.x1, record.y1, record.end_markers >> NIBBLE_BITS, clip);
    LineEnd end = end_of(record.x2, record.y2, record.end_markers & LOW_NIBBLE, clip);
    // Rows compare first, then columns, so a level line runs left to right. Each marker moves with
    // its end.
    if (std::tie(start.y, start.x) > std::tie(end.y, end.x)) std::swap(start, end);
    return {start, end, clip, std::min<int>(record.attr & LOW_NIBBLE, REPORT_BLACK),
            std::clamp(record.attr >> LINE_WIDTH_SHIFT, 1, LINE_MAX_WIDTH)};
}
