// SPLASH: the blue background of the main screen, with the logo in its upper half.

#include "common/gate/client.h"
#include "common/records/paths.h"
#include "common/ui/text_8x14.h"
#include "platform/files.h"
#include "platform/programs.h"

namespace {

constexpr size_t LARGEST_LOGO = 0xFFFF;

void draw_logo() {
    File file = File::open(LOGO_PATH);
    if (file.size() < IMAGE_HEADER_SIZE || file.size() > LARGEST_LOGO) return;
    std::vector<uint8_t> image(file.size());
    if (!file.read_exactly(image)) return;
    const int width = image[0] | image[1] << 8;
    const int height = image[2] | image[3] << 8;
    // The library doesn't draw an image that is shorter than its header claims.
    gfx_putimage((SCREEN_WIDTH - width) / 2, (SCREEN_HEIGHT / 2 - height) / 2, image);
}

}  // namespace

PROGRAM_ENTRY int splash_main(Arguments /*arguments*/) {
    if (!svc_bind()) return 0;
    txt_set_colors(WHITE_ON_BLUE);
    txt_clear_screen();
    txt_set_colors(WHITE_ON_BLACK);
    draw_logo();
    return 0;
}
