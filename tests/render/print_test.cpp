/*
 * Checks print jobs from two sides: MONOPRN is run on a saved report and its job decoded or
 * compared byte by byte, and a PclWriter is driven directly for single texts and rows. Both ways
 * write to the same job path in the station. A job opens with a fixed set-up and closes with a
 * reset; between them come the raster rows from the top down, each text being sent ahead of the
 * row it belongs to.
 */
#include "printout/printout.h"
#include "render/full_page.h"
#include "render/print/pcl_writer.h"
#include "render/rendering.h"

using namespace std::string_literals;
using testing::FieldsAre;
using testing::UnorderedElementsAre;

namespace {

const std::string JOB = "C:\\TEMP\\00.PRT";
// written() cuts a job by this string's length without comparing it; the check of the text itself
// is in AJobIsTheSetUp3163RowsAndAReset.
const std::string SET_UP =
    "\033E\033&l2a0o0l0e+120Z\033&k5w0G\033(10U\033(s0p10h12v0s0b3t2Q\033*rbC\033*t300R"
    "\033*p0y-13y2N\033*r2400s0A\033&l8C\033*b2M";

class Printing : public RenderTest {
protected:
    // Saves the report anew on each call, so a test can change it and print again.
    int monoprn() {
        station.write(REPORT, report.bytes());
        return station.run({"MONOPRN", REPORT, JOB}).exit_code;
    }

    Printout print() {
        EXPECT_EQ(monoprn(), 0);
        return decode_print_job(station.read(JOB));
    }

    // What lies between the set-up and the closing reset.
    std::string written(const std::function<void(PclWriter&)>& put) {
        PclWriter writer;
        EXPECT_TRUE(pcl_open(writer, JOB));
        put(writer);
        EXPECT_TRUE(pcl_close(writer));
        const std::string job = station.read_text(JOB);
        // The 2 is the length of the closing reset, ESC and E.
        return job.substr(SET_UP.size(), job.size() - SET_UP.size() - 2);
    }
};

// Every job holds 13 rows above the page and then its 3150 dot rows, whatever number of them is
// left blank on top.
constexpr int ROWS_ABOVE_PAGE = 13;
constexpr int PAGE_DOT_ROWS = 3150;
constexpr size_t JOB_ROWS = ROWS_ABOVE_PAGE + PAGE_DOT_ROWS;

// Matches a text with both of its style flags off.
auto text_at(int x, int y, int pitch, const std::string& text) {
    return FieldsAre(x, y, pitch, false, false, text);
}

TEST_F(Printing, AJobIsTheSetUp3163RowsAndAReset) {
    report.header.top_blank_rows = 100;
    // With 100 blank rows, a text at y goes ahead of job row y + 100. For 3062 that is row 3162,
    // the last one counted from 0; 3063 would need a row that isn't there.
    report.text(0, 3062, BLACK_TEXT, "last");
    report.text(0, 3063, BLACK_TEXT, "lost");
    std::string expected = SET_UP;
    // A blank row is still sent, as a transfer of no bytes, because that is what moves the printer
    // down.
    for (size_t row = 0; row < JOB_ROWS - 1; ++row) expected += "\033*bW";
    expected += "\033*p+50yX\033(s10h3Tlast\033*p-50Y\033*bW\033E";
    ASSERT_EQ(monoprn(), 0);
    // Comparing outside the macro keeps a failure from printing both jobs, of more than 12,000
    // bytes each.
    EXPECT_TRUE(station.read_text(JOB) == expected);

    // More blank rows than the page has must not lengthen the job.
    report.header.top_blank_rows = 0xFFFF;
    EXPECT_EQ(print().rows.size(), JOB_ROWS);
}

TEST_F(Printing, AFullPageDecodesToTheRowsThatWereComposed) {
    write_full_page_pictures();
    report = full_page();
    const Printout printout = print();
    printout.keep_picture("full-page-printed");
    const Rendering composed = on_paper();
    ASSERT_EQ(printout.rows.size(), JOB_ROWS);
    for (size_t row = 0; row < printout.rows.size(); ++row) {
        Bytes packed(300);
        // The composed rows start at page row -13, as the job's do, so both are indexed alike.
        const uint8_t* dots = composed.rows[row].data();
        for (int x = 0; x < 2400; ++x) {
            // The leftmost dot is the highest bit: dot 10 is bit 0x20 of byte 1. Any colour but 0
            // counts as ink.
            if (dots[x] != 0) packed[x / 8] |= 0x80 >> x % 8;
        }
        ASSERT_EQ(printout.rows[row], packed) << row;
    }
    EXPECT_TRUE(printout.ink(930 - 19, 400 - 11));
    EXPECT_THAT(printout.find("Bold").value(), FieldsAre(920, 1760, 25, true, false, testing::_));
}

TEST_F(Printing, TextsAreCleanedAndPlaced) {
    PatientBlock& patient = report.header.patient;
    // An escape left in a name would reach the printer as a command, here ESC E, a reset in
    // mid-job. Control characters come out as blanks, except for the colour switch \006, which is
    // dropped.
    patient = {"Title", "Ada\033E\t", "", "Today", "One", "Two", "Three"};
    // Thirty characters without a terminator are cut to 29.
    patient.extra_field_4 = Text<30>::unterminated(std::string(30, '4'));
    // Three characters are moved 10 dots to the right and four go into the narrower pitch of 25.
    // The hidden label and the one at 0, 0 are not printed, and the one beyond the page comes out
    // at 70, 200.
    report.header.value_labels = {{{1000, 400, 0, "120"},
                                   {1000, 500, 0, "1200"},
                                   {1000, 600, VALUE_NOT_ALIGNED, "12"},
                                   {1000, 700, VALUE_HIDDEN, "13"},
                                   {0, 0, 0, "14"},
                                   {2400, 3200, 0, "9"}}};
    ChannelSlot& slot = report.channel(50, 1000, {1, 2});
    slot.title_1 = report.title("Left\r");
    slot.title_2 = report.title("Gain");
    // A negative x becomes 0 and a y past the page becomes 200, while the text at y -1 is left
    // out.
    report.text(-40, 3150, BLACK_TEXT | 3, "1\00620\f");
    report.text(40, -1, BLACK_TEXT, "above the page");
    // The match is exhaustive, so an additional text fails it just as a missing one does.
    EXPECT_THAT(
        print().texts,
        UnorderedElementsAre(
            text_at(0, 0, 30, "     Name: "), text_at(330, 0, 30, "Ada E "),
            text_at(0, 100, 30, "Exam Date: "), text_at(330, 100, 30, "Today"),
            text_at(0, 150, 30, "One"), text_at(1230, 0, 30, "Title"), text_at(1230, 50, 30, "Two"),
            text_at(1230, 100, 30, "Three"), text_at(1230, 150, 30, std::string(29, '4')),
            text_at(1010, 400, 30, "120"), text_at(1000, 500, 25, "1200"),
            text_at(1000, 600, 30, "12"), text_at(70, 200, 30, "9"), text_at(50, 1478, 25, "Left "),
            text_at(50, 1528, 25, "Gain"), text_at(0, 200, 18, "120 ")));
}

// An empty text is still a text of the page, and is sent. An empty header field places none.
TEST_F(Printing, SendsEveryTextOfThePageEvenAnEmptyOne) {
    report.header.patient.patient_name = "Ada";
    report.channel(50, 1000, {1, 2});
    report.text(7, 2000, BLACK_TEXT | 1, "");
    ASSERT_EQ(monoprn(), 0);
    const std::string job = station.read_text(JOB);
    const auto sent = [&](const std::string& text) {
        int count = 0;
        for (size_t at = job.find(text); at != std::string::npos; at = job.find(text, at + 1)) {
            ++count;
        }
        return count;
    };
    // The five are the name's label, the name, the channel's two empty titles and the empty text.
    // There is no date, so its label isn't sent either.
    EXPECT_EQ(sent("\033*p+50y"), 5);
    EXPECT_EQ(sent("\033*p+50y330X\033(s10h3TAda\033*p-50Y"), 1);
    EXPECT_EQ(sent("\033*p+50y50X\033(s12h6T\033*p-50Y"), 2);
    EXPECT_EQ(sent("\033*p+50y7X\033(s12h6T\033*p-50Y"), 1);
}

TEST_F(Printing, ATextSelectsItsTypeAndLeavesTheCursorOnThePage) {
    // The cursor goes back to 0 if the text ends at dot 2400 or beyond. Two characters of 30 dots
    // from 2339 end at 2399 and leave it alone; from 2340 they end at 2400. The limit is 2350 at
    // 25 dots and 2364 at 18. The dropped \006 takes no width. Bold and underline are switched off
    // again, so that the next text starts plain.
    const std::pair<PageText, std::string> cases[] = {
        {{7, 0, 0x61, "ab"}, "\033*p+50y7X\033(s12h6T\033(s3B\033&d0Dab\033&d@\033(s0B\033*p-50Y"},
        {{2339, 0, 0, "a\006b"}, "\033*p+50y2339X\033(s10h3Tab\033*p-50Y"},
        {{2340, 0, 0, "ab"}, "\033*p+50y2340X\033(s10h3Tab\033*p0x-50Y"},
        {{2350, 0, 1, "ab"}, "\033*p+50y2350X\033(s12h6Tab\033*p0x-50Y"},
        {{2363, 0, 3, "ab"}, "\033*p+50y2363X\033(s16.67hTab\033*p-50Y"},
        {{2364, 0, 2, "\x82\xE1"}, "\033*p+50y2364X\033(s16.67hT\x82\xE1\033*p0x-50Y"},
        {{7, 0, 0, ""}, "\033*p+50y7X\033(s10h3T\033*p-50Y"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(written([&](PclWriter& writer) { pcl_put_text(writer, each.first); }),
                  each.second);
    }
}

TEST_F(Printing, RowsAreCompressedWithoutTheirTrailingZeros) {
    std::string no_repeats;
    for (int byte = 1; byte <= 130; ++byte) no_repeats += static_cast<char>(byte);
    // A control byte n up to 127 announces n + 1 literal bytes, and one above 128 repeats the next
    // byte 257 - n times. Neither can cover more than 128 bytes, so 300 equal ones become 128 +
    // 128 + 44, with the control bytes 0x81, 0x81 and 0xD5.
    const std::pair<std::string, std::string> cases[] = {
        {"\x80", "\033*b2W\0\x80"s},
        {std::string(300, '\xFF'), "\033*b6W\x81\xFF\x81\xFF\xD5\xFF"},
        {std::string(129, 'a'), "\033*b4W\x81\x61\0a"s},
        {"\0\0abccd"s, "\033*b9W\xFF\0\001ab\377c\0d"s},
        {no_repeats, "\033*b132W\x7F" + no_repeats.substr(0, 128) + "\001\x81\x82"},
    };
    for (const auto& [bits, expected] : cases) {
        Bytes dots(2400);
        // Dots past the given bits stay 0, which makes up the trailing zeros that must not be
        // sent.
        for (size_t x = 0; x < 8 * bits.size(); ++x) dots[x] = bit_at(bytes_of_text(bits), x) * 12;
        EXPECT_EQ(written([&](PclWriter& writer) { pcl_put_raster_row(writer, dots); }), expected);
    }
}

TEST_F(Printing, NoFailureLeavesAPrintFile) {
    const auto expect_exit = [&](int code, const Station::Program& program) {
        EXPECT_EQ(station.run(program).exit_code, code);
        EXPECT_FALSE(station.exists(JOB)) << code;
    };
    // Has to come first, while no report has been saved yet.
    expect_exit(11, {"MONOPRN", REPORT, JOB});
    station.write(REPORT, bytes_of(ReportHeader{}));
    expect_exit(104, {"MONOPRN", REPORT, JOB});
    station.write(REPORT, full_page().bytes());
    expect_exit(1, {"MONOPRN", REPORT});
    expect_exit(1, {"MONOPRN", REPORT, JOB, JOB});
    expect_exit(105, {"MONOPRN", REPORT, "C:\\NOWHERE\\00.PRT"});

    // One write in the middle of a long job, and the only write of a short one.
    station.file_fault = [writes = 0](FileOperation operation, std::string_view) mutable {
        return operation == FileOperation::write && ++writes == 2;
    };
    expect_exit(105, {"MONOPRN", REPORT, JOB});
    station.write(REPORT, report.bytes());
    station.file_fault = fail_every(FileOperation::write, ".PRT");
    expect_exit(105, {"MONOPRN", REPORT, JOB});

    // A picture that is there but can't be read, and a job that can't take an older one's place.
    write_full_page_pictures();
    station.write(REPORT, full_page().bytes());
    // A picture that is missing is skipped and the page still prints; one that fails while being
    // read ends the job.
    station.file_fault = fail_every(FileOperation::read, "limb.gph");
    expect_exit(105, {"MONOPRN", REPORT, JOB});
    // The older job has to be gone as well, since expect_exit wants no file at all. Otherwise it
    // could be taken for the new one.
    station.write_text(JOB, "an older job");
    station.file_fault = fail_every(FileOperation::create, ".PRT");
    expect_exit(105, {"MONOPRN", REPORT, JOB});
}

}  // namespace
