/*
 * Checks the screen side of a report: first how texts are drawn, rendered in the test's own
 * process, then the programs PAGEVIEW and MONOVIEW as they run in the station. A Viewer test saves
 * the report, runs a program with a script of inputs and looks at its screenshots, band files or
 * exit code. The expected picture comes from on_screen(), divided into nine bands of 100 rows, of
 * which four fit on the screen at a time.
 */
#include "render/full_page.h"
#include "render/rendering.h"

using testing::Optional;

namespace {

using ScreenTexts = RenderTest;

TEST_F(ScreenTexts, StepByTheirClassAndSwitchColours) {
    // A full block fills its cell, as far as the font is wide.
    const std::string blocks = "\xDB \006\xDB\001\xDB";
    for (int font_class = 0; font_class < 4; ++font_class) {
        // 70 page rows are 20 screen rows, so the classes start at the rows 200, 220, 240 and 260.
        // They step by 8, 6, 5 and 5 pixels. The bytes \006 and \001 change the colour and take no
        // cell.
        report.text(300, 700 + 70 * font_class, 3 << TEXT_COLOUR_SHIFT | font_class, blocks);
    }
    // -15 is 4 pixels left of the screen, which leaves 0-3 of the first block; 2390 is pixel 637,
    // which leaves three.
    report.text(-15, 1400, BLACK_TEXT, blocks);
    report.text(2390, 1400, BLACK_TEXT, blocks);
    const Rendering screen = on_screen();
    EXPECT_EQ(screen.inked_rows(), "200-413");
    EXPECT_EQ(screen.colours(80, 205, 33), "11111111........4444444433333333.");
    EXPECT_EQ(screen.colours(80, 225, 25), "11111.......44444.33333..");
    EXPECT_EQ(screen.colours(80, 245, 21), "11111.....4444433333.");
    EXPECT_EQ(screen.row(265), screen.row(245));
    EXPECT_EQ(screen.stretches(405), "0-3 12-27 637-639");
}

class Viewer : public RenderTest, public testing::WithParamInterface<std::string> {
protected:
    // Sets up the pictures and the report in memory only. The report file appears with view() or a
    // rendering, which the tests for a missing file rely on.
    Viewer() {
        write_full_page_pictures();
        report = full_page();
    }

    bool mono() const { return GetParam() == "MONOVIEW"; }
    // MONOVIEW shows whatever isn't white as black.
    int shown_as(int colour) const { return mono() && colour != WHITE ? BLACK : colour; }

    int view(const std::string& script) {
        station.write(REPORT, report.bytes());
        return station.run_resident({GetParam(), REPORT}, script).exit_code;
    }

    // The place is one of the four on the screen, the band one of the nine of the page.
    bool shows_band(const Screen& screen, int place, const Rendering& page, int band) const {
        for (int y = 0; y < 100; ++y) {
            const Bytes& row = page.row(100 * band + y);
            for (int x = 0; x < SCREEN_WIDTH; ++x) {
                if (screen.at(x, 100 * place + y) != shown_as(row[x])) return false;
            }
        }
        return true;
    }

    // The bands on a screenshot from the top down, with "?" for anything else.
    std::string bands_on(const std::string& name, const Rendering& page) const {
        const Screen screen = station.screen(name);
        std::string bands = "????";
        for (int place = 0; place < 4; ++place) {
            for (int band = 0; band < 9; ++band) {
                // The search goes on after a match, so of two bands that look alike the later one
                // is named. The page needs bands that differ.
                if (shows_band(screen, place, page, band)) bands[place] = '0' + band;
            }
        }
        return bands;
    }
};

TEST_P(Viewer, ScrollsByBandsFromEveryInput) {
    // All steps run in one session, so each starts where the one before it ended. At either end a
    // further key changes nothing. Steps with two inputs move by one band for each, as from 1234
    // to 3456, and those with 4000 added go all the way to the end.
    const std::pair<std::string, const char*> steps[] = {{"key up", "0123"},
                                                         {"key down", "1234"},
                                                         {"touch 200 440; panel 6", "3456"},
                                                         {"key end", "5678"},
                                                         {"key down", "5678"},
                                                         {"touch 70 440; remote 5", "3456"},
                                                         {"key home", "0123"},
                                                         {"remote 10", "5678"},
                                                         {"panel 9", "0123"},
                                                         {"touch 200 440 4000", "5678"},
                                                         {"panel 5 4000", "0123"}};
    std::string script;
    const auto shot = [&](size_t step) { return GetParam() + std::to_string(step); };
    for (size_t step = 0; step < std::size(steps); ++step) {
        script += steps[step].first + "; screenshot " + shot(step) + "; ";
    }
    // The script has steps by remote control, so it is enabled before the viewer starts.
    station.change_setup([](SetupBlock& setup) { setup.ir_remote_enabled = 1; });
    ASSERT_EQ(view(script + "touch 500 440"), 0);
    const Rendering page = on_screen();
    for (size_t step = 0; step < std::size(steps); ++step) {
        EXPECT_EQ(bands_on(shot(step), page), steps[step].second) << steps[step].first;
    }
    const Screen first = station.screen(shot(0));
    EXPECT_THAT(first.find("Ada Example"), Optional(FoundText{88, 0, BLACK, Face::list}));
    EXPECT_TRUE(first.shows("EXIT"));
    EXPECT_FALSE(first.shows("HOME"));
}

TEST_P(Viewer, StoresThePageBelowItsBlankRowsInNineBands) {
    report = {};
    // The logo is drawn whenever its file is there, even on an empty report, and would spoil the
    // blank bands.
    station.remove(GRAPHIC_DIR + "hdrlogo.gph");
    report.header.top_blank_rows = 20;
    report.line(30, 700, 33, 700, 1, REPORT_HIGHLIGHT);
    // Row 3077 is screen row 879, and the 20 blank rows make it 899, the last row of band 8. The
    // rest of the line falls off the page.
    report.line(30, 3077, 30, 3100);  // from screen row 879 on
    ASSERT_EQ(view("key esc"), 0);

    // 640 pixels are 80 bytes in one plane, and the colour program stores four planes for each
    // row.
    const size_t row_size = mono() ? 80 : 320;
    for (int band = 0; band < 9; ++band) {
        // All bits set is white.
        Bytes expected(100 * row_size, 0xFF);
        // Column 8, in red (colour bit 2 alone) and in black.
        for (size_t plane = 0; plane < row_size; plane += 80) {
            // Column 8 is the top bit of byte 1, so clearing it gives 0x7F. Red keeps its bit in
            // the plane at 80; the single mono plane shows it as black. Row 700 is screen row 200,
            // or 220 with the blank rows: row 20 of band 2.
            if (band == 2 && plane != 80) expected[20 * row_size + plane + 1] = 0x7F;
            if (band == 8) expected[99 * row_size + plane + 1] = 0x7F;
        }
        // Put in after the pixels, whose offsets it would shift. The words are 639 and 99, the
        // band's width and height less one.
        if (!mono()) expected.insert(expected.begin(), {0x7F, 0x02, 99, 0});
        if (!mono()) expected.insert(expected.end(), {0xFF, 0xFF});
        const Bytes file = station.read("C:\\TEMP\\VID" + std::to_string(band) + ".TMP");
        EXPECT_EQ(file.size(), mono() ? 8000U : 32006U);
        EXPECT_TRUE(file == expected) << band;
    }
    EXPECT_EQ(station.list("C:\\TEMP").size(), 9U);
}

TEST_P(Viewer, NeverShowsABandLeftFromAnotherReport) {
    // The first run leaves its band files behind, and the second can't replace band 4.
    station.stand_ins["TWICE"] = [&](Arguments) {
        spawn_and_wait({GetParam(), "C:\\DATA\\2.PDF"});
        file_set_fault_hook(fail_every(FileOperation::create, "VID4.TMP"));
        return spawn_and_wait({GetParam(), REPORT}).exit_code;
    };
    station.write("C:\\DATA\\2.PDF", ReportBuilder().bytes());
    // This also saves the report as REPORT, which the second run needs, so it has to come before
    // the station runs.
    const Rendering page = on_screen();
    const std::string script = "key esc; wait 500; key down; screenshot lost; key esc";
    ASSERT_EQ(station.run_resident({"TWICE"}, script).exit_code, 0);
    // One key down should give 1234. The last place still shows band 3, not the other report's
    // band 4.
    EXPECT_EQ(bands_on("lost", page), "1233");
}

TEST_P(Viewer, SaysByItsExitCodeWhyItShowsNothing) {
    const std::string& viewer = GetParam();
    // The report hasn't been saved yet at this point.
    EXPECT_EQ(station.run_resident({viewer, REPORT}).exit_code, 11);
    station.write(REPORT, bytes_of(ReportHeader{}));
    EXPECT_EQ(station.run_resident({viewer, REPORT}).exit_code, 4);
    station.write(REPORT, report.bytes());
    EXPECT_EQ(station.run_resident({viewer}).exit_code, 11);
    EXPECT_EQ(station.run_resident({viewer, REPORT, REPORT}).exit_code, 11);
    EXPECT_EQ(station.run({viewer, REPORT}).exit_code, 4);  // no shell
    // Losing the first band ends the viewer, while losing band 4 in the test above does not. No
    // band file may stay behind.
    station.file_fault = fail_every(FileOperation::create, "VID0.TMP");
    EXPECT_EQ(view(""), 4);
    EXPECT_THAT(station.list("C:\\TEMP"), testing::IsEmpty());
}

// Runs each Viewer test once for each program; the parameter is the command name itself.
INSTANTIATE_TEST_SUITE_P(Both, Viewer, testing::Values("PAGEVIEW", "MONOVIEW"));

}  // namespace
