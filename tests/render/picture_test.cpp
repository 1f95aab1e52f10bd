/*
 * Puts pictures on a page and compares the dots they leave on paper and on screen with what the
 * picture file holds. The fixture writes picture files into the station's graphics directory and
 * adds entries to the report; a rendering then saves that report, reads it back and composes its
 * rows. Since an entry refers to its file by name, a test can swap the file or change the entry
 * between two renderings. Expected colours are device values, and these differ between the two
 * devices.
 */
#include <cmath>

#include "common/records/paths.h"
#include "render/rendering.h"
#include "sample/picture_builder.h"

namespace {

class Pictures : public RenderTest {
protected:
    // Only writes the file; a test still has to place it with report.picture. The name is joined
    // to the directory as it is, so one that starts with "..\\" lands outside it.
    void write_block(const std::string& name, int width, int height) {
        station.write(GRAPHIC_DIR + name,
                      picture_file_bytes(width, height, [](int, int) { return REPORT_BLACK; }));
    }

    // Each dot's colour code is its column's number plus its row's, modulo 8.
    GraphicIndexEntry& add_stripes(int x, int y) {
        station.write(
            GRAPHIC_DIR + "stripes.gph",
            picture_file_bytes(600, 20, [](int column, int row) { return (column + row) % 8; }));
        return report.picture(x, y, "stripes.gph", 600, 20);
    }
};

TEST_F(Pictures, AreDecodedInEachColourMode) {
    // A row of two runs, the second extended by 255 + 1.
    const std::tuple<Bytes, const char*, const char*> cases[] = {
        {{0, 0x00, 1, 0x80, 4, 0x41, 0xDF, 255, 1}, "44CC", "100-389"},
        {{0, 0xB0, 1, 0xD0, 6, 0x40, 0x00, 0xC0, 0xBF, 255, 1}, "6.1A", "100 102-422"},
        {{0, 0xE0, 1, 0x00, 4, 0x01, 0xFF, 255, 1}, "..CC", "102-485"},
        {{0, 0x80, 1, 0x00, 4, 0x01, 0xFF, 255, 1}, "....", ""},
    };
    // The area is wider than the runs in the files, so a stretch ends where the runs end and not
    // where the area does.
    report.picture(100, 700, "a.gph", 2000, 1);
    for (const auto& [file, colours, stretches] : cases) {
        station.write(GRAPHIC_DIR + "a.gph", file);
        const Rendering paper = on_paper();
        EXPECT_EQ(paper.colours(100, 700, 4), colours);
        EXPECT_EQ(paper.stretches(700), stretches);
    }
}

TEST_F(Pictures, ComeOutAsTheyWereBuilt) {
    // Indexed by the colour code in the file: code 3 prints as 6, and code 7 as 1.
    const Bytes print_colours = {0, 2, 4, 6, 8, 10, 12, 1};
    report.picture(0, 700, "a.gph", 2400, 2);
    for (const Bytes& palette : {Bytes{0, 5}, Bytes{7, 2, 0}, Bytes{0, 3, 7, 6}, Bytes{1, 2, 3}}) {
        // Runs of every length up to 68, then a few long ones.
        const ColourAt colour_at = [&](int x, int y) {
            // The first row's run number is the root of 2x rounded down, so run n is about n dots
            // long: run 2 is the dots 2 to 4. The second row has runs of 128, 287, 383 and 1602
            // dots. Neighbouring runs take different palette entries, which keeps them from
            // merging.
            const int run = y == 0 ? std::sqrt(2 * x) : (x > 127) + (x > 414) + (x > 797);
            return palette[run % palette.size()];
        };
        station.write(GRAPHIC_DIR + "a.gph", picture_file_bytes(2400, 2, colour_at));
        const Rendering paper = on_paper();
        for (int dot = 0; dot < 2 * 2400; ++dot) {
            const auto [y, x] = std::div(dot, 2400);
            ASSERT_EQ(paper.at(x, 700 + y), print_colours[colour_at(x, y)]) << x << ' ' << y;
        }
    }
}

TEST_F(Pictures, ShowThePartThatIsAskedForAtTheDevicesScale) {
    // Shows 20 columns from column 10 and 8 rows from row 1. The first dot has the code (10 + 1) %
    // 8 = 3, which prints as 6.
    add_stripes(300, 700).area = {600, 20, 10, 1, 20, 8};
    const Rendering paper = on_paper();
    EXPECT_EQ(paper.inked_rows(), "700-707");
    EXPECT_EQ(paper.colours(299, 700, 22), ".68AC1.2468AC1.2468AC.");

    // The columns 10, 14, 18, 21, 25 and 29 of the rows 1, 5 and 8.
    const Rendering screen = on_screen();
    EXPECT_EQ(screen.inked_rows(), "200-202");
    // A pixel is 3.75 dots wide and 3.5 high, so columns are 10, 13.75, 17.5 and so on, rounded.
    // Column 10 of row 1 has code 3, shown as 1; column 14 has code 7, shown as 0.
    EXPECT_EQ(screen.colours(80, 200, 7), "101454.");
    EXPECT_EQ(screen.colours(80, 201, 7), "010545.");
    EXPECT_EQ(screen.colours(80, 202, 7), "545232.");
}

TEST_F(Pictures, AreMirrored) {
    GraphicIndexEntry& entry = add_stripes(600, 700);
    entry.area.draw_width = 150;
    entry.area.src_x = 1;
    entry.mirror_x = 30;
    const auto around = [&](int mode, int x) {
        entry.mirror = mode;
        const Rendering paper = on_paper();
        return paper.colours(x - 3, 700, 7);
    };
    // In mode 1 the picture stands at 600 to 749 and its mirror image at 420 to 569, with mirror_x
    // = 30 dots of paper between them.
    EXPECT_EQ(around(1, 600), "...2468");
    EXPECT_EQ(around(1, 569), "8642...");
    EXPECT_EQ(around(1, 420), "...CA86");
    EXPECT_EQ(on_screen().colours(149, 200, 13), "323........32");
    // Mode 2 puts the reversed picture alone at 600, running to the left from there.
    EXPECT_EQ(around(2, 600), "8642...");
    EXPECT_EQ(around(3, 600), "...2468");
    // The image would end at 600 - 451 - 1 = 148 and begin at -1. One dot too few is enough to
    // leave out all of it; with 450 it would just fit.
    entry.mirror_x = 451;  // no room for the mirror image
    EXPECT_EQ(around(1, 148), ".......");
}

TEST_F(Pictures, ThatAreMissingDamagedOrElsewhereLeaveTheRestAlone) {
    write_block("..\\OUT.GPH", 10, 10);
    write_block("a.gph", 10, 10);
    station.write(GRAPHIC_DIR + "cut.gph", Bytes{0, 0, 0, 0, 1, 0xE4, 3, 0xE1, 0xFF, 255});
    station.write(GRAPHIC_DIR + "short.gph", Bytes{0, 0, 0});
    // OUT.GPH does exist, but outside the graphics directory. Were it drawn, the rows would show
    // 100-109; what they do show at 100 is the part of cut.gph before its end.
    for (const char* name : {"none.gph", "..\\OUT.GPH", "", "short.gph", "cut.gph"}) {
        report.picture(100, 700, name, 10, 10);
    }
    // The negative source offsets don't move the picture: its dots -7 to 2 are cut to 0-2 at the
    // page's edge. The negative width further down draws nothing.
    report.picture(-7, 700, "a.gph", 10, 2).area.src_x = -5;
    report.picture(2397, 700, "a.gph", 10, 2).area.src_rows_skipped = -5;
    report.picture(500, 700, "a.gph", -10, 2);
    EXPECT_EQ(on_paper().stretches(700, 702), "0-2 100-104 2397-2399 / 0-2 100-101 2397-2399 / ");
}

TEST_F(Pictures, ShareOneFileHandle) {
    write_block("a.gph", 1, 1);
    for (int x = 0; x < 2400; ++x) report.picture(x, 700, "a.gph", 1, 1);
    int opened = 0;
    // Counts opens of whatever file and lets 15 through. A picture that needed an open of its own
    // after that would leave a gap in the row.
    const FileFault few_handles([&](FileOperation operation, std::string_view) {
        return operation == FileOperation::open && ++opened > 15;
    });
    EXPECT_EQ(on_paper().stretches(700), "0-2399");
}

TEST_F(Pictures, TheLogoIsCentredInItsCornerAndCutToIt) {
    EXPECT_EQ(on_screen().inked_rows(), "none");
    write_block("hdrlogo.gph", 240, 100);
    const Rendering small = on_paper();
    // The corner is 300 dots by 200, from column 2100. A logo of 240 by 100 leaves (300 - 240) / 2
    // = 30 dots on each side and 50 rows above and below.
    EXPECT_EQ(small.inked_rows(), "50-149");
    EXPECT_EQ(small.stretches(50), "2130-2369");
    write_block("hdrlogo.gph", 400, 300);
    const Rendering large = on_paper();
    EXPECT_EQ(large.inked_rows(), "0-199");
    EXPECT_EQ(large.stretches(0), "2100-2399");
}

TEST_F(Pictures, AValuesFrameHidesThemAndLinesGoOverBoth) {
    report.header.value_labels[0] = {319, 711, VALUE_BOXED};
    const Rendering screen = on_screen();
    EXPECT_EQ(screen.inked_rows(), "200-220");
    EXPECT_EQ(screen.colours(79, 210, 39), ".333" + std::string(32, '.') + "33.");

    write_block("a.gph", 200, 72);
    report.picture(290, 700, "a.gph", 200, 72);
    report.line(350, 700, 350, 771);
    // Inside the frame, on columns 309 to 428 and rows 709 to 762, the picture is gone and only
    // the line's dot at 350 remains.
    EXPECT_EQ(on_paper().stretches(708, 709), "290-489 / 290-308 350 429-489");
    EXPECT_EQ(on_paper().stretches(762, 763), "290-308 350 429-489 / 290-489");
}

}  // namespace
