/*
 * Draws through the graphics library or straight into video memory, then checks single pixels or a
 * fingerprint of the whole screen. Each test calls setgraphmode() before it draws, and the line
 * test does so for each line, so that earlier drawing doesn't count.
 */
#include "platform/graphics.h"

#include <gmock/gmock.h>

#include "common/ui/direct_video.h"
#include "platform/host/video.h"

using namespace graphics;
using testing::ElementsAre;

namespace {

Color pixel(int x, int y) {
    int color = 0;
    // A cell holds eight pixels with one byte for each plane, bit 7 leftmost. For x = 12 that is
    // cell 1, and bits 3, 11, 19 and 27 make up the colour.
    for (int plane = 0; plane < 4; ++plane)
        color |= (video_cell(x / 8, y) >> (8 * plane + 7 - x % 8) & 1) << plane;
    return Color(color);
}

TEST(Graphics, AnImageHasItsPlanesFromBit3DownAndGoesBackAnywhere) {
    setgraphmode();
    putpixel(3, 5, DARK_GRAY);
    putpixel(12, 5, CYAN);
    putpixel(13, 5, WHITE);  // just outside
    std::vector<uint8_t> image(imagesize(3, 5, 12, 5));
    getimage(3, 5, 12, 5, image);
    // Width and height less one come first, low byte first, then two bytes for each plane. Dark
    // gray (8) sets only the first plane; cyan (3), at column 9, sets 0x40 in the last two. The
    // white neighbour would have added 0x20.
    EXPECT_THAT(image, ElementsAre(9, 0, 0, 0, 0x80, 0, 0, 0, 0, 0x40, 0, 0x40, 0, 0));
    EXPECT_EQ(imagesize(0, 0, 639, 99), 32006U);

    setfillstyle(RED);
    bar(0, 100, 639, 100);
    putimage(101, 100, image);
    EXPECT_THAT((std::array{pixel(100, 100), pixel(101, 100), pixel(102, 100), pixel(110, 100),
                            pixel(111, 100)}),
                ElementsAre(RED, DARK_GRAY, BLACK, CYAN, RED));
}

TEST(Graphics, EverythingClipsAndNothingWrapsIntoTheNextRow) {
    setgraphmode();
    const uint64_t blank = video_fingerprint();
    std::vector<uint8_t> image(imagesize(0, 0, 15, 1), 0xFF);
    image[0] = 15, image[2] = 1, image[1] = image[3] = 0;
    bar(640, -5, 32767, 500);
    line(-50, -50, -1, 700);
    circle(320, 240, 1000);
    outtextxy(640, 100, "off");
    putimage(-16, 10, image);
    putimage(640, 10, image);
    putimage(0, 0, std::span(image).first(10));
    // The image has 22 bytes, so from -20 its last two fall on the first 16 pixels. The black bar
    // at the end covers just these.
    video_memory_write(-20, image);
    video_memory_write(VGA_SCREEN_BYTES, image);
    putpixel(0, 0, BLACK), putpixel(0, 480, WHITE);
    bar(0, 0, -1, -1), setfillstyle(BLACK), bar(0, 0, 15, 0);
    EXPECT_EQ(video_fingerprint(), blank);
}

TEST(Graphics, DirectWritesTakeAnyColourPairUntilTheLibraryDraws) {
    setgraphmode();
    for (const ColorPair pair :
         {CYAN_ON_BLUE, ColorPair{LIGHT_GREEN, BLUE}, ColorPair{RED, BLUE}, WHITE_ON_BLUE}) {
        vga_set_color(pair);
        vga_put(7, 2, std::array<uint8_t, 1>{0x80});
        EXPECT_EQ(pixel(16, 7), pair.foreground);
        EXPECT_EQ(pixel(17, 7), pair.background);
    }
    // The last pair had a blue background, so the black one below shows that drawing a line
    // dropped it.
    line(0, 0, 1, 1);
    video_memory_write(7 * VGA_ROW_BYTES + 2, std::array<uint8_t, 1>{0x80});
    EXPECT_EQ(pixel(16, 7), WHITE);
    EXPECT_EQ(pixel(17, 7), BLACK);
}

TEST(Graphics, LinesHaveBothEndsAndOnePixelAStep) {
    for (const auto& [dx, dy] :
         {std::pair{9, 0}, {0, -9}, {9, 9}, {-9, 2}, {4, -9}, {2, 1}, {-1, 2}, {0, 0}}) {
        setgraphmode();
        line(20, 20, 20 + dx, 20 + dy);
        int count = 0;
        for (int i = 0; i < 40 * 40; ++i) count += pixel(i % 40, i / 40) == WHITE ? 1 : 0;
        EXPECT_EQ(count, std::max(std::abs(dx), std::abs(dy)) + 1) << dx << ',' << dy;
        EXPECT_TRUE(pixel(20, 20) == WHITE && pixel(20 + dx, 20 + dy) == WHITE) << dx << ',' << dy;
    }
}

}  // namespace
