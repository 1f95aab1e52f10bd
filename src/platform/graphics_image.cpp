// The graphics library's images: taking them from the screen and putting them back.

#include <cstdlib>

#include "platform/graphics.h"
#include "platform/host/video.h"

namespace {

constexpr int PLANES = 4;

struct Shape {
    int width;
    int height;

    int columns() const { return (width + 7) / 8; }
    // The first byte past the last row, found as the start of a row that isn't there; plane 3
    // comes first in a row. A 10 x 2 image has 2 columns, so its data ends at 4 + 2 * 4 * 2 = 20.
    size_t data_end() const { return offset(0, height, PLANES - 1); }

    size_t offset(int column, int row, int plane) const {
        const size_t line = static_cast<size_t>(row) * PLANES + (PLANES - 1 - plane);
        return IMAGE_HEADER_SIZE + line * columns() + column;
    }

    // The pixels of a byte column that belong to the image.
    uint8_t mask(int column) const {
        // A width of 10 leaves 6 unused bits in the second column, so its mask is 0xC0. A multiple
        // of 8 shifts by 0 and keeps the whole byte.
        return column == columns() - 1 ? 0xFF << (columns() * 8 - width) : 0xFF;
    }
};

Shape shape_of(int x1, int y1, int x2, int y2) {
    return {std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1};
}

VideoCell every_plane(uint8_t byte) {
    // A cell holds one byte for each plane, plane 0 lowest; the product repeats the byte in all
    // four.
    return byte * 0x01010101U;
}

VideoCell shifted_left(VideoCell cell, int pixels) {
    // The mask goes first, so that pixels leaving one plane's byte don't land in the next plane. A
    // shift of 8 gives 0, which getimage and putimage need when the skew is 0.
    return (cell & every_plane(0xFF >> pixels)) << pixels;
}

VideoCell shifted_right(VideoCell cell, int pixels) {
    return cell >> pixels & every_plane(0xFF >> pixels);
}

}  // namespace

namespace graphics {

size_t imagesize(int x1, int y1, int x2, int y2) {
    return shape_of(x1, y1, x2, y2).data_end() + IMAGE_TRAILER_SIZE;
}

void getimage(int x1, int y1, int x2, int y2, std::span<uint8_t> image) {
    const Shape shape = shape_of(x1, y1, x2, y2);
    // The spare word isn't required here, and nothing is written to it.
    if (image.size() < shape.data_end()) return;
    image[0] = shape.width - 1;
    image[1] = (shape.width - 1) >> 8;
    image[2] = shape.height - 1;
    image[3] = (shape.height - 1) >> 8;
    const int skew = x1 & 7;
    for (int row = 0; row < shape.height; ++row) {
        for (int column = 0; column < shape.columns(); ++column) {
            const int from = (x1 >> 3) + column;
            // Joins two neighbouring cells into one byte per plane. With x1 = 13 the skew is 5:
            // the low 3 pixels of cell 1 move up and the high 5 of cell 2 fill in below them.
            const VideoCell cell = shifted_left(video_cell(from, y1 + row), skew) |
                                   shifted_right(video_cell(from + 1, y1 + row), 8 - skew);
            for (int plane = 0; plane < PLANES; ++plane) {
                image[shape.offset(column, row, plane)] = cell >> 8 * plane & shape.mask(column);
            }
        }
    }
}

void putimage(int x, int y, std::span<const uint8_t> image) {
    if (image.size() < IMAGE_HEADER_SIZE) return;
    const Shape shape{(image[0] | image[1] << 8) + 1, (image[2] | image[3] << 8) + 1};
    // The size comes from the image itself, so the buffer can be checked only after the header is
    // read.
    if (image.size() < shape.data_end()) return;
    const int skew = x & 7;
    for (int row = 0; row < shape.height; ++row) {
        for (int column = 0; column < shape.columns(); ++column) {
            VideoCell cell = 0;
            for (int plane = 0; plane < PLANES; ++plane) {
                cell |= VideoCell{image[shape.offset(column, row, plane)]} << 8 * plane;
            }
            const int to = (x >> 3) + column;
            const uint8_t mask = shape.mask(column);
            // The mask moves along with the pixels, so it still marks just those of the image. At
            // x = 13 a full mask becomes 0x07 for the first cell.
            video_set_cell(to, y + row, shifted_right(cell, skew), mask >> skew);
            video_set_cell(to + 1, y + row, shifted_left(cell, 8 - skew), mask << (8 - skew));
        }
    }
}

}  // namespace graphics
