/*
 * Takes the current picture from the video side and writes it as a PNG, without alpha.
 */
#include "box/screenshot.h"

#include <png.h>

#include <vector>

#include "platform/host/video.h"

bool save_screenshot(const std::string& path) {
    std::vector<uint32_t> pixels(SCREEN_WIDTH * SCREEN_HEIGHT);
    video_picture(pixels);
    std::vector<uint8_t> rgb;
    rgb.reserve(3 * pixels.size());
    for (const uint32_t pixel : pixels) {
        // Red, green, blue, highest first: 0x00AA5500 becomes AA, 55, 00.
        for (const int shift : {16, 8, 0}) rgb.push_back(pixel >> shift);
    }
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = SCREEN_WIDTH,
                    .height = SCREEN_HEIGHT,
                    .format = PNG_FORMAT_RGB};
    // A row stride of 0 means rows without padding.
    return png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
}
