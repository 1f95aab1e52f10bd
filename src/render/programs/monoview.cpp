// MONOVIEW report-file: shows a report in black and white. Its bands are pieces of video memory.

#include <array>

#include "common/ui/direct_video.h"
#include "render/viewer/viewer.h"

namespace {

constexpr std::array<uint16_t, 1> ONLY_WHITE = {1 << WHITE};

size_t bitmap_size() {
    return VGA_ROW_BYTES * BAND_ROWS;
}

void show_bitmap(int y, std::span<const uint8_t> bitmap) {
    vga_set_color(WHITE_ON_BLACK);
    video_memory_write(VGA_ROW_BYTES * y, bitmap);
}

}  // namespace

PROGRAM_ENTRY int monoview_main(Arguments arguments) {
    return view_report(arguments,
                       {.planes = ONLY_WHITE, .file_size = bitmap_size, .show = show_bitmap});
}
