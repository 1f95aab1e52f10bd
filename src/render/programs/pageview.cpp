// PAGEVIEW report-file: shows a report in colour. Its bands are images of the graphics library.

#include "common/gate/graphics_table.h"
#include "common/records/fields.h"
#include "render/viewer/viewer.h"

namespace {

// These are the same corner coordinates that image_size passes on, so the header and the computed
// size describe one band and must change together.
constexpr std::array<U16, 2> LAST_COLUMN_AND_ROW = {SCREEN_WIDTH - 1, BAND_ROWS - 1};
constexpr std::array<uint8_t, IMAGE_TRAILER_SIZE> TRAILER = {0xFF, 0xFF};
// Bit n of a mask tells whether colour n sets that plane's bit. Colour 6, binary 0110, is in
// 0xF0F0 and 0xCCCC, but not in 0xFF00 or 0xAAAA.
constexpr std::array<uint16_t, 4> COLOUR_BITS_3_TO_0 = {0xFF00, 0xF0F0, 0xCCCC, 0xAAAA};

size_t image_size() {
    return gfx_imagesize(0, 0, SCREEN_WIDTH - 1, BAND_ROWS - 1);
}

void show_image(int y, std::span<const uint8_t> image) {
    gfx_putimage(0, y, image);
}

}  // namespace

PROGRAM_ENTRY int pageview_main(Arguments arguments) {
    return view_report(arguments, {.header = bytes_of(LAST_COLUMN_AND_ROW),
                                   .trailer = TRAILER,
                                   .planes = COLOUR_BITS_3_TO_0,
                                   .file_size = image_size,
                                   .show = show_image});
}
