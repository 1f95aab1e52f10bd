/*
 * Checks how line records become dots, on paper and on the smaller screen. The fixture's report is
 * filled with lines, rendered, and read back as stretches of inked columns, row by row, or as
 * colour digits. Paper keeps page coordinates; on the screen x shrinks by 4/15 and y by 2/7, so
 * (375, 700) shows at (100, 200).
 */
#include "render/rendering.h"
#include "render/rows/line_rasteriser.h"

namespace {

using Lines = RenderTest;

TEST(LineClasses, PartAt22AndAHalfAnd67AndAHalfDegrees) {
    using enum LineClass;
    // The tangent of 22.5 degrees is about 0.4142, so 414 in 1000 is still flat and 415 is
    // diagonal. The other limit is about 2.414, or 1207 in 500. A line with no dx counts as
    // leftward.
    const std::tuple<int, int, LineClass> cases[] = {
        {1000, 414, flat_right},  {1000, 415, diagonal_right}, {500, 1206, diagonal_right},
        {500, 1207, steep_right}, {0, 9, steep_left},          {0, 0, steep_left},
        {-500, 1207, steep_left}, {-500, 500, diagonal_left},  {-1000, 414, flat_left}};
    for (const auto& [dx, dy, expected] : cases) {
        EXPECT_EQ(row_line_octant({{1000, 0}, {1000 + dx, dy}}), expected) << dx << ' ' << dy;
    }
}

TEST_F(Lines, AreSlicedIntoRowsAndClipped) {
    struct Case {
        LineRecord line;
        const char* rows_299_to_304;
    };
    // Six rows are listed, so an empty one on either side shows that nothing spills over. The 11
    // columns of the first line are shared out as 2, 3, 3 and 3, without gap or overlap. A clip is
    // left, top, right, bottom, with its edges included.
    const Case cases[] = {
        {{100, 300, 110, 303, WHOLE_PAGE}, " / 100-101 / 102-104 / 105-107 / 108-110 / "},
        {{110, 300, 100, 303, WHOLE_PAGE}, " / 109-110 / 106-108 / 103-105 / 100-102 / "},
        {{100, 300, 101, 303, WHOLE_PAGE}, " / 100 / 100 / 101 / 101 / "},
        {{100, 303, 100, 300, WHOLE_PAGE}, " / 100 / 100 / 100 / 100 / "},
        {{100, 300, 110, 303, {0, 301, 106, 302}}, " /  / 102-104 / 105-106 /  / "},
        // From the left a line enters one dot short, and stays so; from the right it doesn't.
        {{100, 300, 110, 303, {103, 0, 200, 400}}, " /  / 103 / 104-106 / 107-109 / "},
        {{110, 300, 100, 303, {101, 0, 107, 400}}, " /  / 106-107 / 103-105 / 101-102 / "},
        // Above, below, left and right of the window, and past its corner.
        {{100, 300, 110, 303, {0, 304, 200, 400}}, " /  /  /  /  / "},
        {{100, 300, 110, 303, {0, 250, 200, 299}}, " /  /  /  /  / "},
        {{100, 300, 110, 303, {111, 0, 200, 400}}, " /  /  /  /  / "},
        {{110, 300, 100, 303, {50, 0, 99, 400}}, " /  /  /  /  / "},
        {{100, 300, 110, 303, {108, 250, 200, 301}}, " /  /  /  /  / "},
    };
    for (const auto& [line, expected] : cases) {
        report.lines = {line};
        // The cases leave the attribute out, so the line gets its colour here.
        report.lines[0].attr = REPORT_BLACK;
        EXPECT_EQ(on_paper().stretches(299, 304), expected);
    }
}

TEST_F(Lines, GetTheirWidthOnPaperOnly) {
    report.line(300, 1000, 1200, 1000, 3);
    // On the screen a width of 3 still gives one row, 1000 * 2 / 7 = 285.
    EXPECT_EQ(on_screen().stretches(284, 286), " / 80-320 / ");
    EXPECT_EQ(on_paper().stretches(998, 1002), " / 300-1200 / 300-1200 / 300-1200 / ");

    report.lines.clear();
    report.line(100, 400, 100, 600, 2);
    report.line(200, 400, 200, 600, 5).clip = {200, 216, 200, 3000};
    report.line(300, 400, 500, 600, 3);
    report.line(400, 400, 600, 600, 4);
    report.line(500, 400, 700, 600, 5);
    report.line(900, 400, 700, 600, 4);
    report.line(1000, 400, 800, 600, 5);
    report.line(1100, 400, 1100, 600, 5).clip = {1101, 216, 1200, 3000};
    // Row 500 is halfway down all eight lines. The second shows that a clip one column wide
    // doesn't trim the width: 198-202 is inked. On a slant, width 4 covers five dots of a row and
    // width 5 covers six.
    EXPECT_EQ(on_paper().stretches(500),
              "100-101 198-202 399-401 498-502 597-602 798-802 897-902 1099-1102");
}

TEST_F(Lines, OfDifferentColoursCrossInBlack) {
    constexpr int BLUE_CODE = 3;
    report.line(300, 700, 330, 700, 1, REPORT_HIGHLIGHT);
    report.line(308, 600, 308, 800, 1, BLUE_CODE);
    report.line(323, 600, 323, 800, 1, REPORT_HIGHLIGHT);
    const Rendering screen = on_screen();
    // The blue line falls on column 82 and the second highlighted one on 86. In the next row only
    // column 82 turns black, as at 86 both lines have the same colour.
    EXPECT_EQ(screen.colours(79, 199, 11), "...1...4...");
    EXPECT_EQ(screen.colours(79, 200, 11), ".440444444.");
}

TEST_F(Lines, CarryTheirMarkersCentredOnTheirEnds) {
    // The high half of the byte marks the start and the low half the end.
    report.line(375, 700, 450, 700).end_markers = 0x93;  // an I-bar and a triangle
    EXPECT_EQ(on_screen().stretches(196, 204),
              " / 99-101 120 / 100 119 121 / 100 118 122 / 100-120 122 / 100 117 123"
              " / 100 117-123 / 99-101 / ");

    report.lines.clear();
    report.line(500, 700, 500, 900, 5).end_markers = 0x02;  // a square
    const Rendering paper = on_paper();
    // The square has 23 dots a side, 889 to 911 around the end at 900. Nothing is inked above 700,
    // since the start has no marker.
    EXPECT_EQ(paper.inked_rows(), "700-911");
    EXPECT_EQ(paper.stretches(905), "489-491 509-511");
}

}  // namespace
