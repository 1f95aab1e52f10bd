/*
 * Renders sample channels and checks which pixels or dots their traces, grids, markers and
 * reference lines cover. Most tests place a channel at page y 700, adjust its slot through the
 * returned reference and then render, so the rows can be worked out from that position. A sample
 * is 3 dots wide on paper and 0.8 pixels on screen, where its level is half its value.
 */
#include "render/rendering.h"

using testing::StartsWith;

namespace {

using Waveforms = RenderTest;

constexpr uint8_t REFERENCE_LINE = 0x04;
constexpr uint8_t NO_GRID = 0x08;

// Of a channel at page y 700.
constexpr int screen_row(int level) {
    // Level 0 is the channel's bottom row, 332, and level 127 its top row, 205.
    return 332 - level;
}

TEST_F(Waveforms, AreResampledForTheScreen) {
    // Pixels at the levels 10, 15, 29, 8, 3, 3, 3 and, not drawn, 78.
    report.channel(300, 700, {20, 21, 60, 57, 3, 6, 7, 7, 7, 208}, NO_GRID);
    const Rendering screen = on_screen();
    EXPECT_EQ(screen.inked_rows(), "303-329");
    // A rise fills the new column from just above the old level up to the new one, as 11 to 15 in
    // column 81. A fall fills it from the old level down to just above the new one, as 29 to 9 in
    // column 83.
    const std::pair<int, const char*> levels[] = {{29, "82-83"}, {16, "82-83"}, {15, "81 83"},
                                                  {11, "81 83"}, {10, "80 83"}, {9, "83"},
                                                  {8, "84"},     {4, "84"},     {3, "85-86"}};
    for (const auto& [level, pixels] : levels) {
        EXPECT_EQ(screen.stretches(screen_row(level)), pixels) << level;
    }
}

TEST_F(Waveforms, HaveGridReferenceLineAndMarkersOnScreen) {
    ChannelSlot& slot = report.channel(300, 700, Bytes(25, 2), REFERENCE_LINE);
    // 101 halves to level 50. Marker 2 at sample 11 is 8.8 pixels along, in column 88.
    slot.baseline = 101;
    slot.marker_2 = 11;
    const Rendering screen = on_screen();
    EXPECT_EQ(screen.inked_rows(), "205-332");
    const std::pair<int, const char*> rows[] = {
        {205, "99..99..09..99..99.."},          {206, "9.......0.......9..."},
        {207, "........0..........."},          {208, "9..9..9.0.9..9..9..."},
        {220, "99..99..09..99..99.."},          {236, "99..99..09..99..99.."},
        {316, "99..99..09..99..99.."},          {screen_row(50), "0000000000000000000."},
        {screen_row(1), "0000000000000000000."}};
    for (const auto& [y, pixels] : rows) EXPECT_EQ(screen.colours(80, y, 20), pixels) << y;
}

TEST_F(Waveforms, ShowMarkedSamplesAtTheTopAndBottomOnly) {
    report.channel(300, 700, Bytes(10, 255), NO_GRID);
    report.channel(300, 700, Bytes(10, 0), NO_GRID);
    report.channel(300, 700, Bytes(10, 100), NO_GRID);
    // The channels start at the samples 0, 16 and 32, so their bits start at the bytes 0, 2 and 4,
    // highest bit first. This marks samples 1 and 3 of the first, 6 and 7 of the second and 0 to 7
    // of the third.
    report.header.marker_bits = {0b0101'0000, 0, 0b0000'0011, 0, 0xFF};
    const Rendering screen = on_screen();
    // The three overlap, and each keeps its own values. Samples 1 and 6 have no pixel.
    EXPECT_EQ(screen.colours(80, screen_row(0), 8), "CCCCCC0.");
    EXPECT_EQ(screen.colours(80, screen_row(50), 8), "0000000.");

    // Without the third channel's marks, only a channel's own remain: sample 3 is pixel 2 and
    // sample 7 is pixel 5. Moving the second to 1400 puts it 200 screen rows lower.
    report.header.channels[2] = {};
    report.header.channels[1].y = 1400;
    const Rendering apart = on_screen();
    EXPECT_EQ(apart.colours(80, screen_row(127), 8), "00C0000.");
    EXPECT_EQ(apart.colours(80, screen_row(0) + 200, 8), "00000C0.");
}

TEST_F(Waveforms, PrintThreeDotsWideAndTwoThick) {
    // The dots' levels are 250, 250, 250, 250, 248, 246, 243, 243, 243 and 243, which has one row.
    report.channel(100, 700, {250, 250, 243, 243}, NO_GRID);
    const Rendering paper = on_paper();
    EXPECT_EQ(paper.inked_rows(), "710-725");
    EXPECT_EQ(paper.stretches(710, 714), "100-106 / 100-106 / 104-106 / 104-106 / 105-107");
    EXPECT_EQ(paper.stretches(723, 725), "106-108 / 107-111 / 107-111");
}

TEST_F(Waveforms, PrintTheirGridOver473Rows) {
    // Marker 1 at sample 99 stands at 100 + 3 * 99 = 397 and is three dots wide.
    report.channel(100, 700, Bytes(100, 128)).marker_1 = 99;
    const Rendering paper = on_paper();
    EXPECT_EQ(paper.inked_rows(), "700-1172");
    EXPECT_THAT(paper.stretches(700), StartsWith("100-101 104-105 108-109"));
    EXPECT_EQ(paper.stretches(701, 703), "397-399 / 397-399 / 100 159 218 277 336 395 397-399");
    // The fine columns are 59 / 5 = 11.8 dots apart, rounded down, so the gaps are 11 or 12 dots
    // and every fifth meets a coarse column.
    EXPECT_THAT(paper.stretches(712), StartsWith("100 111 123 135 147 159 170 182 194"));
    EXPECT_EQ(paper.row(1172), paper.row(700));
}

TEST_F(Waveforms, PrintTheReferenceLineTwoRowsThickOnAnyLevel) {
    ChannelSlot& slot = report.channel(100, 700, Bytes(100, 200), NO_GRID | REFERENCE_LINE);
    // Stands at dot 700, beyond the channel's 100 samples, and inks all 473 rows. It shows in the
    // rows around the reference line without touching it.
    slot.marker_1 = 200;
    // Baseline 0 still gets two rows, 1171 and 1172, the last ones of the channel.
    for (const auto& [baseline, row] : {std::pair{7, 1159}, {1, 1170}, {0, 1171}, {254, 702}}) {
        slot.baseline = baseline;
        const Rendering paper = on_paper();
        EXPECT_EQ(paper.inked_rows(), "700-1172") << baseline;
        EXPECT_EQ(paper.stretches(row - 1, row + 1), "700-702 / 100-399 700-702 / 100-399 700-702")
            << baseline;
        EXPECT_EQ(paper.at(100, row + 2), 0) << baseline;
    }
}

TEST_F(Waveforms, AreCutAtThePagesEdges) {
    // The trace runs from dot -3000 to far past 2399, and the marker lies off the page altogether.
    report.channel(-3000, 700, Bytes(2960, 255)).marker_1 = 32767;
    EXPECT_EQ(on_screen().stretches(205), "0-639");
    EXPECT_EQ(on_paper().stretches(700), "0-2399");
}

}  // namespace
