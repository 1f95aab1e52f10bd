// The strip chart's geometry, and the limits of the readouts.

#include "acquire/study.h"
#include "common/chart/readouts.h"
#include "common/chart/strip.h"
#include "platform/host/video.h"

namespace {

// Level 255 lies on row 0, 250 on row 3 and 0 on row 155. A joining run leaves out the previous
// sample's own row, so 255 to 250 fills rows 1 to 3, and 250 to 255 fills rows 0 to 2. A previous
// value of 0x100 is beyond the chart, and the run then starts at row 0 itself. With both values
// beyond it on the same level, nothing is drawn.
TEST(Strip, JoinsSamplesAndLeavesOutRunsBeyondTheChart) {
    struct Segment {
        int previous, sample;
        int top, bottom, bits;
    };
    const Segment segments[] = {
        {255, 255, 0, 0, 1},       {0, 0, 155, 155, 1},   {255, 250, 1, 3, 3},
        {250, 255, 0, 2, 3},       {0x100, 250, 0, 3, 3}, {0x100, 0x101, 0, 155, 3},
        {0x100, 0x100, 0, 155, 0},
    };
    for (const auto [previous, sample, top, bottom, bits] : segments) {
        Strip strip;
        vga_strip_plot_new(strip, sample, previous);
        for (int row = 0; row < STRIP_ROWS; ++row)
            ASSERT_EQ(strip.rows[row][36], row >= top && row <= bottom ? bits : 0)
                << previous << ' ' << sample;
    }
}

// The first run scrolls the window step by step and files where it ended; the second draws the
// same view in one go from the file. Any column the scrolling left behind would show as a
// difference.
TEST_F(Study, AScrolledWindowLooksLikeOneDrawnAfresh) {
    SoloPhotoRecord narrow = SOLO_PHOTO;
    narrow.waveform.chart_width = 136;
    use("SOLOPHOT", narrow);
    TestDataRecord test = ramp_test(140);
    test.view_start = 4;
    file(1, test);
    take("key down; key down; key right; screenshot scrolled; key esc");
    EXPECT_EQ(filed(1).view_end, 131);
    take("screenshot afresh; key esc");
    EXPECT_TRUE(screen("scrolled") == screen("afresh"));
    // A window of 136 columns that ends at sample 131 begins at -4, so sample 0 is its fifth
    // column, counted from x = 8.
    EXPECT_EQ(screen("afresh").at(8 + 4, 178), YELLOW);  // sample 0, at level 0
}

// A chart 150 pixels wide is shown through a window of 136.
class NarrowChart : public Study {
protected:
    void SetUp() override {
        PairPhotoRecord narrow = PAIR_PHOTO;
        narrow.waveform.chart_width = 150;
        use("PAIRPHOT", narrow);
    }

    // The last pixel of each pane's window.
    static constexpr std::array WINDOW_ENDS = {143, 471};
};

TEST_F(NarrowChart, EndsItsReviewWindowAtTheCursor) {
    TestDataRecord test = ramp_test(399);
    test.sample_count = 400;
    test.view_start = 249;
    // Six samples at level 255 light the chart's top row. They have to fill the last six columns
    // of each window, 138 to 143 and 466 to 471, with the background right after them. A window
    // cut from the wrong end of the 150 pixels would miss them.
    std::fill(&test.samples[394], &test.samples[400], 255);
    file(1, test);
    file(2, test);
    take("screenshot review; key left; key right; screenshot scrolled; key esc");
    const Screen review = screen("review");
    for (const int end : WINDOW_ENDS) {
        for (int x = end - 5; x <= end; ++x) EXPECT_EQ(review.at(x, STRIP_TOP), YELLOW) << x;
        EXPECT_EQ(review.at(end + 1, STRIP_TOP), BLUE);
    }
    EXPECT_TRUE(review == screen("scrolled"));
}

// Compares the gap between the right window's end and the left pane, from column 144 on, with a
// screen on which nothing was touched. An assert stops at the first wrong pixel, where an expect
// would report each one.
TEST_F(NarrowChart, LeavesNoPieceOfThePaneButtonsBesideTheWindow) {
    take(
        "wait 500; screenshot fresh; touch 100 100; touch 100 150; screenshot kept; "
        "touch 100 100; touch 200 50; screenshot redone; key esc");
    const Screen fresh = screen("fresh");
    for (const char* name : {"kept", "redone"}) {
        const Screen after = screen(name);
        for (int y = STRIP_TOP; y <= STRIP_BOTTOM; ++y) {
            for (int x = WINDOW_ENDS[0] + 1; x < LEFT_PANE.x() - 8; ++x)
                ASSERT_EQ(after.at(x, y), fresh.at(x, y)) << name << " at " << x << ", " << y;
        }
    }
}

TEST_F(Study, ReadoutsTurnAtTheirLimits) {
    run_child("", [] {
        // Of the colours here, only magenta has the red bit.
        const auto alarms = [](int row, int column) {
            return (video_cell(column, row + 6) & 0x00FF0000) != 0;
        };
        Readout cuff{CUFF_READOUTS.right, 60, 70, 355};
        // The flag is lit at 59 and off at 60, so the low limit itself still passes. At the top
        // the two turn one apart: 355 lights the flag, and the digits follow at 356.
        for (const auto& [value, digits, flag] : {std::tuple(59, false, true),
                                                  {60, false, false},
                                                  {70, false, false},
                                                  {355, false, true},
                                                  {356, true, true}}) {
            vga_draw_readout(cuff, value);
            EXPECT_EQ(alarms(219, 0), digits) << value;
            EXPECT_EQ(alarms(235, 0), flag) << value;
        }
        // A difference of 30 passes and 31 is uneven. A side at -1 is left out of the comparison,
        // so 900 beside it raises nothing.
        for (const auto& [right, left, uneven] :
             {std::tuple(200, 230, false), {200, 231, true}, {-1, 900, false}}) {
            vga_draw_balance_marks({.shown = right}, {.shown = left});
            EXPECT_EQ(alarms(219, 62), uneven) << left;
            EXPECT_FALSE(alarms(219, 21));
        }
    });
}

}  // namespace
