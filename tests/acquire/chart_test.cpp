// The strip chart's geometry, and the limits of the readouts.

#include "acquire/study.h"
#include "common/chart/readouts.h"
#include "common/chart/strip.h"
#include "platform/host/video.h"

namespace {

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
    EXPECT_EQ(screen("afresh").at(8 + 4, 178), YELLOW);  // sample 0, at level 0
}

TEST_F(Study, ReadoutsTurnAtTheirLimits) {
    run_child("", [] {
        // Of the colours here, only magenta has the red bit.
        const auto alarms = [](int row, int column) {
            return (video_cell(column, row + 6) & 0x00FF0000) != 0;
        };
        Readout cuff{CUFF_READOUTS.right, 60, 70, 355};
        for (const auto& [value, digits, flag] : {std::tuple(59, false, true),
                                                  {60, false, false},
                                                  {70, false, false},
                                                  {355, false, true},
                                                  {356, true, true}}) {
            vga_draw_readout(cuff, value);
            EXPECT_EQ(alarms(219, 0), digits) << value;
            EXPECT_EQ(alarms(235, 0), flag) << value;
        }
        for (const auto& [right, left, uneven] :
             {std::tuple(200, 230, false), {200, 231, true}, {-1, 900, false}}) {
            vga_draw_balance_marks({.shown = right}, {.shown = left});
            EXPECT_EQ(alarms(219, 62), uneven) << left;
            EXPECT_FALSE(alarms(219, 21));
        }
    });
}

}  // namespace
