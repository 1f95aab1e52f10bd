/*
 * Checks that a finished report leads back to the protocol that printed it. Protocol files and a
 * menu naming them are written to a drive, a report comes either from PAGEGEN or from hand-built
 * bytes, and what identified() returns is compared with the protocol's number. The files have to
 * be in place first, since identified() is handed nothing but the report. Where two protocols fit,
 * the one earlier in the menu is found, so a decoy placed first exposes a match that is too loose.
 * A result of 0 means that the menu was read without a match, while an unusable menu gives
 * nullopt.
 */
#include "archive/identify/identify.h"

#include <gmock/gmock.h>

#include "archive/identify/title_test.h"
#include "built_reports.h"
#include "common/records/menu_tree.h"
#include "report_bytes.h"
#include "sample/studies/studies.h"

namespace {

// The expected log text further down spells this number out as 00000007.sty, so the two have to
// change together.
constexpr int DECOY = 7;
const std::string REPORT = "C:\\ARCHIVE\\1";

// Whether a protocol of these records, alone in the menu, is found for the report.
template <class... Records>
bool recognised(const Bytes& report, const Records&... records) {
    const ScratchDrive drive;
    ProtocolBuilder protocol("Only");
    (protocol.add("", records), ...);
    // A page header closes the list of records: the protocol is read no further than that.
    protocol.add_page_header({});
    write_protocol(drive, DECOY, protocol);
    write_menu(drive, {DECOY});
    // Both 0 (nothing fits) and nullopt (the menu can't be used) come out as false here, so an
    // EXPECT_FALSE says most beside an EXPECT_TRUE that differs in one detail.
    return identified(report) == DECOY;
}

// Runs the ARCHKEEP program itself instead of calling identified(). The protocol's number comes
// back in the result word while the exit code stays 0, and without a further argument after the
// path nothing is printed.
TEST(Identification, FindsTheProtocolThatMadeAReport) {
    Station station;
    write_studies(station);
    for (const int protocol : {LEG_STUDY, TOE_STUDY, EXERCISE_STUDY}) {
        // Each pass overwrites the same path, so the passes differ in the report's content and not
        // in its name.
        station.write(REPORT, generated_report(station, protocol));
        const Outcome outcome = station.run({"ARCHKEEP", "ArchKeep", REPORT});
        EXPECT_EQ(outcome.exit_code, 0);
        EXPECT_EQ(outcome.result_word(), protocol);
        EXPECT_EQ(outcome.output, "");
    }
}

// All seven studies stand in one menu, left and right versions of the same study included. A study
// is found only if those listed before it are turned down, so the later ones test the earlier ones
// too.
TEST(Identification, FindsEverySampleStudyByItsReport) {
    const ProtocolBuilder studies[] = {ankle_brachial_study(),       toe_pressure_study(),
                                       leg_volume_study(SIDE_RIGHT), leg_volume_study(SIDE_LEFT),
                                       finger_ppg_study(SIDE_RIGHT), finger_ppg_study(SIDE_LEFT),
                                       venous_refill_study()};
    // The same patient block goes into all the reports, so its texts can't tell one study from
    // another.
    const PatientBlock patient = {"PULSE VOLUME",        "DOE, JANE",         "4711",
                                  " 3/03/2004  1:05 PM", "  History: smoker", "Examiner: BROWN"};
    Station station;
    std::vector<int> menu;
    for (const ProtocolBuilder& study : studies) {
        // The size is read before the new element goes in, so the studies are numbered 1 to 7 in
        // menu order.
        menu.push_back(menu.size() + 1);
        write_protocol(station, menu.back(), study);
    }
    write_menu(station, menu);
    for (const int protocol : menu) {
        EXPECT_EQ(identified(generated_report(station, protocol, patient)), protocol) << protocol;
    }
}

// A copy of the protocol with one byte changed stands before it in the menu.
TEST(Identification, TellsProtocolsApartByWhatTheyFixOnThePage) {
    // One change to the copy. If it is noticed, the copy no longer fits and the search goes on to
    // the real protocol; if not, the copy is found first.
    struct Change {
        // Counted from 1, because the study's header takes the place of record 0 at the start of
        // the file.
        int record;
        int offset;
        // A mask of the bits to flip, since bits of one byte can differ in weight: in byte 55 of
        // the leg study's record 1, masks 4 and 8 are noticed but 3 is not.
        uint8_t flipped;
        bool noticed = true;
    };
    // clang-format off
    const std::map<int, std::vector<Change>> changes = {
        {LEG_STUDY,
         {{1, 32, 2}, {1, 33, 1}, {2, 35, 1}, {1, 51, 2}, {1, 55, 4}, {1, 55, 8}, {1, 55, 3, false},
          {1, 63, 1}, {2, 153, 1},                                                // pulse volume
          {3, 33, 1}, {4, 35, 1}, {3, 37, 4}, {3, 37, 0x38, false}, {3, 32, 2, false},  // pressures
          {6, 32, 1}, {6, 34, 1}, {6, 36, 0x40}, {6, 36, 0x1C, false}, {6, 209, 1}, {6, 288, 3},
          {7, 197, 1}, {7, 198, 1, false}, {7, 32, 1, false}, {7, 32, 0x80},  // texts
          {8, 36, 1}, {8, 49, 1}, {8, 50, 1}, {8, 53, 1}, {8, 63, 1}, {8, 32, 1, false},  // picture
          {9, 65, 1}, {9, 66, 1}, {9, 186, 1}, {9, 193, 1}, {9, 74, 1, false},            // lines
          {10, 0, 1}, {10, 32, 1}, {10, 114, 1}, {10, 174, 'X', false}}},  // page header
        {TOE_STUDY, {{1, 41, 4}, {2, 121, 1}, {3, 51, 1}, {4, 67, 1}, {5, 37, 1}}},
        {EXERCISE_STUDY,
         {{1, 52, 1}, {2, 39, 1}, {2, 43, 8}, {2, 58, 1},          // refill, Doppler
          {3, 32, 1}, {3, 34, 1}, {3, 36, 1}, {3, 37, 1},          // heat
          {4, 32, 1}, {4, 34, 1}, {4, 36, 0x80}, {4, 68, 2},  // timer
          {5, 32, 1}, {5, 34, 1}, {5, 37, 1}, {5, 38, 1}, {5, 120, 1},  // notes
          {6, 36, 4}, {6, 119, 1, false}, {7, 120, 1}, {7, 36, 3, false}}}};
    // clang-format on

    Station station;
    write_studies(station);
    for (const auto& [protocol, list] : changes) {
        // Made from the unchanged protocol, once for the whole list of changes.
        const Bytes report = generated_report(station, protocol);
        write_menu(station, {DECOY, protocol});
        for (const auto& [record, offset, flipped, noticed] : list) {
            // Read afresh for each change, so that the changes don't add up.
            Bytes decoy = station.read(protocol_path(protocol));
            decoy.at(record * STUDY_RECORD_SIZE + offset) ^= flipped;
            station.write(protocol_path(DECOY), decoy);
            // The plus sign makes the mask print as a number; a uint8_t would otherwise print as a
            // character.
            EXPECT_EQ(identified(report), noticed ? protocol : DECOY)
                << "record " << record << " +" << offset << " ^" << +flipped;
        }
    }
}

// Matching uses records up. Two elements at the same place need two records, even if a single
// record would fit either of them.
TEST(Identification, EveryElementNeedsARecordOfItsOwn) {
    ReportHeader header;
    header.value_labels[0] = header.value_labels[1] = {10, 20};
    const SoloCuffRecord cuff{.place = {'A', 10, 20}};
    EXPECT_FALSE(recognised(report_bytes(header), cuff));
    EXPECT_TRUE(recognised(report_bytes(header), cuff, cuff));

    // The wordings differ, yet two records that both say "Legs" account for them, so here the
    // number of records decides and not the text.
    const Bytes twice = report_bytes({}, {{10, 20, 0, "Leg"}, {10, 20, 0, "Legs"}});
    const TextRecord text{.place_x = 10, .place_y = 20, .text_value = "Legs"};
    EXPECT_FALSE(recognised(twice, text));
    EXPECT_TRUE(recognised(twice, text, text));
}

// Each case places texts by hand and asks whether one timer with one site in use could have
// printed them, in that order. The x values follow from the text's length: at 30 units a character
// in font 0, "Walk " takes 150 and starts at 900 - 150 = 750.
TEST(Identification, TimerLinesAreKnownByTheirPlaceAndOrder) {
    constexpr uint8_t TIME = TIMER_PLACES_TEXT;
    constexpr uint8_t ALWAYS = TIMER_LABEL_ALWAYS;
    constexpr uint8_t WITH_TEXT = TIMER_LABEL_WITH_TEXT;
    // Stands at the timer's own place_x and place_y, which the timer below sets to 900 and 100.
    const PlacedText result = {900, 100, 0, "12:34"};
    // A result without characters still takes its place in the list of texts, which is how a case
    // can tell an empty result from a missing one.
    const PlacedText empty_result = {900, 100, 0, ""};
    const PlacedText label = {750, 100, 0, "Walk "};
    const PlacedText site_time = {375, 150, 1, "01:30"};  // right-aligned at 500, stacked
    // Ends where the site's time begins: four characters at 25 units in font 1 take 100, and 375 -
    // 100 = 275. Without a time the label ends at the site's x instead, so it starts at 500 - 100
    // = 400.
    const PlacedText site_label = {275, 150, 1, "CALF"};
    const struct {
        uint8_t flags;
        // Goes to the first site; the other three keep their defaults.
        uint8_t site_flags;
        std::vector<PlacedText> texts;
        bool fits;
    } cases[] = {
        {TIME | ALWAYS, 0, {result, label}, true},
        {TIME | ALWAYS, 0, {result, {750, 100, 0, "Run "}}, false},
        {TIME | ALWAYS, 0, {result, result}, false},
        {TIME, 0, {result, label}, false},
        {ALWAYS, 0, {label}, true},
        {ALWAYS, 0, {label, label}, false},
        {ALWAYS, 0, {{750, 100, 1, "Walk "}}, false},
        {TIME, TIMER_STACKED | TIME | WITH_TEXT, {result, site_time, site_label}, true},
        {TIME, TIMER_STACKED | TIME, {result, site_time, site_label}, false},
        {TIME, TIMER_STACKED | TIME, {empty_result, site_time}, true},  // below the timer's line
        {TIME, TIMER_STACKED | TIME, {site_time}, false},  // a test shows the timer's result
        {TIME, TIME, {result, site_time}, false},
        {TIME, TIME, {empty_result, {375, 100, 1, "01:30"}}, true},
        {TIME, TIME, {{375, 100, 0, "01:30"}}, false},
        {ALWAYS, TIMER_STACKED | TIME | ALWAYS, {label, {400, 150, 1, "CALF"}}, true},
        {ALWAYS, TIMER_STACKED | TIME | ALWAYS, {label, site_label}, false},
        {ALWAYS, TIMER_STACKED | TIME | WITH_TEXT, {label, site_label}, false},
        {0, WITH_TEXT, {{400, 100, 1, "CALF"}}, true},
        {0, WITH_TEXT, {{399, 100, 1, "CALF"}}, false},
        {0, WITH_TEXT, {{400, 100, 1, "CALVES"}}, false},
    };
    for (const auto& entry : cases) {
        // The site's label is the code \x10, which stands for the name of the place measured.
        // "CALF" is accepted for it at x 400, but "CALVES" is not at that same x.
        const TimerRecord timer{.place_x = 900,
                                .place_y = 100,
                                .timer_label = "Walk ",
                                .timer_flags = entry.flags,
                                .timer_site_attr = TIMER_ATTR_RIGHT_ALIGNED | 1,
                                .sites = {{{entry.site_flags, 500, 100, "\x10"}}}};
        // The pointer difference prints the failing case's index, counted from 0.
        EXPECT_EQ(recognised(report_bytes({}, entry.texts), timer), entry.fits) << &entry - cases;
    }
}

// Shared by timer_report(), which writes the protocol under this number, and by the menus of the
// tests that call it.
constexpr int TIMER_STUDY = 20;

// PAGEGEN's report of a protocol that has only this timer, whose test timed all four sites.
Bytes timer_report(Station& station, const TimerRecord& timer) {
    constexpr int EXAM = 901;
    ProtocolBuilder protocol("Timed walk");
    protocol.add("Walk", timer);
    protocol.add_page_header({});
    write_protocol(station, TIMER_STUDY, protocol);
    write_exam(station, EXAM, TIMER_STUDY, {});
    // The test has to carry the site times as well as the result, or the site lines would have no
    // text to show.
    TestDataRecord test = blank_test(TIMER_STUDY);
    test.result_text = "12:34";
    for (const size_t site : {1, 2, 3, 4}) {
        // The literal is an array of six characters, so its closing null is copied with it. Site 1
        // starts at character 10, site 4 at character 40.
        std::ranges::copy("01:30", &test.result_text.chars[10 * site]);
    }
    // The 1 ties the test to the protocol's first record, which is the timer.
    write_test(station, 1, EXAM, test);
    // A failed run is reported but doesn't end the function, so the read below still takes place.
    EXPECT_EQ(station.run_resident({"PAGEGEN", std::to_string(EXAM)}).exit_code, 0);
    return station.read(report_path(station.setup(), EXAM));
}

// A round trip: PAGEGEN prints the page from the timer, and the same timer must then account for
// all of it. The cases vary in how sites are stacked, aligned and labelled.
TEST(Identification, KnowsEveryTimerLineThatPagegenPlaces) {
    constexpr uint8_t TIME = TIMER_PLACES_TEXT;
    constexpr uint8_t ALWAYS = TIMER_LABEL_ALWAYS;
    constexpr uint8_t WITH_TEXT = TIMER_LABEL_WITH_TEXT;
    constexpr uint8_t STACKED = TIMER_STACKED;
    const struct {
        // Printed when the case fails, to say which layout was not recognised.
        const char* shows;
        uint8_t site_attr;
        std::array<TimerSiteBlock, 4> sites;
    } cases[] = {
        {"a later site with a time and a label",
         1,
         {{{STACKED | TIME | ALWAYS, 1500, 0, "Rest "},
           {STACKED | TIME | WITH_TEXT, 1500, 0, "Up "}}}},
        {"right-aligned times on all four sites",
         TIMER_ATTR_RIGHT_ALIGNED | 2,
         {{{STACKED | TIME | ALWAYS, 1500, 0, "\x0F "},
           {STACKED | TIME, 1500},
           {STACKED | TIME | ALWAYS, 1500, 0, "\x10 "},
           {STACKED | TIME, 1500}}}},
        {"sites on lines of their own", 1, {{{}, {TIME | ALWAYS, 1500, 1600, "Rest "}}}},
        {"labels without times",
         TIMER_ATTR_RIGHT_ALIGNED | 1,
         {{{STACKED | ALWAYS, 1500, 0, "Rest "},
           {STACKED | TIME, 1500},
           {WITH_TEXT, 1500, 1700, "Up "},
           {ALWAYS, 1800, 1200, "\x0F "}}}},
    };
    Station station;
    write_menu(station, {TIMER_STUDY});
    for (const auto& [shows, site_attr, sites] : cases) {
        const TimerRecord timer{.place_x = 900,
                                .place_y = 1200,
                                .timer_attr = 1,
                                .timer_label = "Walked: ",
                                .timer_flags = TIME | ALWAYS,
                                .timer_site_attr = site_attr,
                                .sites = sites};
        // Besides returning the report, this replaces the protocol file that the menu names, so
        // identified() must run before the next case.
        const Bytes report = timer_report(station, timer);
        EXPECT_EQ(identified(report), TIMER_STUDY) << shows;
    }
}

// The bit moves a site's time to the left of its x, so where the time is placed it tells the two
// apart. The label here would start left of the page, so the time is alone on its line.
TEST(Identification, TellsTimersApartByWhetherTheirSiteTimesAreRightAligned) {
    // At 25 units a character in font 1, "Rest " takes 125 and would start at 100 - 125 = -25.
    TimerRecord timer{
        .place_x = 900,
        .place_y = 1200,
        .timer_flags = TIMER_PLACES_TEXT,
        .timer_site_attr = 1,
        .sites = {{{TIMER_STACKED | TIMER_PLACES_TEXT | TIMER_LABEL_ALWAYS, 100, 0, "Rest "}}}};
    Station station;
    // The report has to be made before the bit is set below, so that it shows the time starting at
    // x 100 and the decoy alone has it right-aligned.
    const Bytes report = timer_report(station, timer);
    timer.timer_site_attr |= TIMER_ATTR_RIGHT_ALIGNED;
    ProtocolBuilder decoy("Decoy");
    decoy.add("Walk", timer);
    decoy.add_page_header({});
    write_protocol(station, DECOY, decoy);
    // With the decoy first, a search that overlooked the alignment would return DECOY.
    write_menu(station, {DECOY, TIMER_STUDY});
    EXPECT_EQ(identified(report), TIMER_STUDY);
}

TEST(Identification, ComparesAPictureNameAsItIsPlaced) {
    // Builds a report with one picture and no texts, so the index entry follows straight after the
    // header.
    const auto report = [](std::string_view name_bytes) {
        ReportHeader header{.graphic_index_offset = REPORT_HEADER_SIZE, .graphic_count = 1};
        // Starts out as zeros, so a name shorter than the field is closed by a null.
        GraphicIndexEntry entry{};
        std::ranges::copy(name_bytes, entry.file_name.chars.begin());
        return report_bytes(header, {}, Bytes(bytes_of(entry).begin(), bytes_of(entry).end()));
    };
    // All 13 characters of the field may be in use, with no closing null among them.
    const auto picture = [](std::string_view name) {
        return GraphicRecord{.graphic_name = Text<13>::unterminated(name)};
    };
    // The length is given because a string_view made from the bare literal would stop at the null.
    // It counts 8 characters, the null and 3 more.
    const std::string_view with_more = {"legs.gph\0old", 12};
    EXPECT_TRUE(recognised(report("legs.gph"), picture("legs.gph")));
    // What follows the null in the protocol's name doesn't count.
    EXPECT_TRUE(recognised(report("legs.gph"), picture(with_more)));
    // Of a name that fills all 13 characters the first 12 are compared, so the final x is dropped.
    EXPECT_TRUE(recognised(report("thirteen.gph"), picture("thirteen.gphx")));
    // The other way round is no match: bytes after the null in the report's name do count.
    EXPECT_FALSE(recognised(report(with_more), picture("legs.gph")));
}

// Some control characters in a title pattern stand for a reading, and the waveform's family and
// gain kind decide which readings are allowed. A title may run on past its pattern, as "Ankle,
// left" does, so the patterns put a "!" after the code to check where the reading ends.
TEST(Identification, TitleCodesStandForReadingsOfTheirFamily) {
    using enum WaveformFamily;
    const struct {
        WaveformFamily family;
        GainKind kind;
        std::string pattern;
        // Codes that stand before digits are written in octal, which takes three digits at most; a
        // hexadecimal escape would swallow the digits after it.
        std::string title;
        bool fits;
    } cases[] = {
        {photo, GAIN_KIND_MMHG, "Ankle\x09!", "Ankle1.5!", true},
        {photo, GAIN_KIND_FACTOR, "Ankle\x09!", "Ankle\0061.5\007!", true},
        {photo, GAIN_KIND_FACTOR, "Ankle\x09!", "Ankle 1.5!", false},
        {photo, GAIN_KIND_FACTOR, "Ankle", "Ank", false},
        {photo, GAIN_KIND_FACTOR, "Ankle", "Ankle, left", true},
        {photo, GAIN_KIND_FACTOR, "\x0A\x0C\x0D!", "\x0A\x0C\x0D!", true},
        {photo, GAIN_KIND_FACTOR, "\x0A", " 85", false},
        {volume, GAIN_KIND_HZ, "\x09!", "   1 mmHg/20mm!", true},
        {volume, GAIN_KIND_FACTOR, "\x0D", "8", false},
        {doppler, GAIN_KIND_EARLIER_HZ, "\x09\x0D!", "2448!", true},
        {doppler, GAIN_KIND_HZ, "\x09 MHz", "N/A", true},  // the walk has left the title
    };
    for (const auto& [family, kind, pattern, title, fits] : cases) {
        // PrintToString makes the control characters in a failing title readable.
        EXPECT_EQ(ident_title_test(title, pattern, {.family = family, .trace = {kind}}), fits)
            << testing::PrintToString(title);
    }
}

// Offsets that loop or point outside the report must end the reading of a section, not the search.
// What was read up to there still needs its records.
TEST(Identification, DamagedSectionsStayInsideTheReport) {
    // Where the bytes after the header begin, as these reports have no texts.
    constexpr uint32_t TAIL = REPORT_HEADER_SIZE;
    // Puts the blocks one behind the other and adds zero bytes for the lines they announce.
    const auto chain = [](std::initializer_list<LineBlockHeader> blocks, size_t more_bytes = 0) {
        Bytes tail;
        for (const LineBlockHeader& block : blocks) append(tail, bytes_of(block));
        tail.resize(tail.size() + more_bytes);
        return report_bytes({.line_chain_offset = TAIL}, {}, tail);
    };
    // Its kind is none that holds lines, and it leads to TAIL + 8, right behind itself as a block
    // header takes 8 bytes. As the second block it therefore leads to itself, which makes the loop
    // below.
    const LineBlockHeader passed_over = {LineBlockKind{9}, 0, 0, TAIL + 8};
    const LineBlockHeader one_line = {LINE_BLOCK_LINES, 0, 1};
    EXPECT_TRUE(recognised(chain({passed_over, passed_over})));  // a loop
    EXPECT_TRUE(recognised(chain({passed_over})));
    // The block behind the one passed over is reached: its single line, 18 bytes long, lacks a
    // record here and has one in the next check.
    EXPECT_FALSE(recognised(chain({passed_over, one_line}, 18)));
    EXPECT_TRUE(recognised(chain({passed_over, one_line}, 18), LinesRecord{}));
    // One byte short, the line can't be read, and the record doesn't make up for it.
    EXPECT_FALSE(recognised(chain({one_line}, 17), LinesRecord{}));

    EXPECT_FALSE(recognised(report_bytes({.graphic_index_offset = UINT32_MAX, .graphic_count = 1}),
                            GraphicRecord{}));
    // The empty text may lose its last byte and still be read; with two bytes gone it may not.
    Bytes cut = report_bytes({}, {{0, 0, 0, ""}});
    cut.pop_back();
    EXPECT_TRUE(recognised(cut, TextRecord{}));
    cut.pop_back();
    EXPECT_FALSE(recognised(cut, TextRecord{}));

    ReportHeader titles;
    // The first title starts on the pool's last byte and the second far outside it.
    titles.channels[0] = {.x = 1, .title_1 = LABEL_POOL_SIZE - 1, .title_2 = UINT16_MAX};
    titles.label_pool.fill('x');
    // If reading went on from the pool into these bytes, it would find more of the same letter and
    // "xx" would fit.
    titles.sample_bytes.fill('x');
    const auto refill = [](const char* title) {
        return RefillRecord{.place = {'A', 1, 0}, .waveform = {.title_1_template = title}};
    };
    EXPECT_TRUE(recognised(report_bytes(titles), refill("x")));
    EXPECT_FALSE(recognised(report_bytes(titles), refill("xx")));
}

void set_study_name(const ScratchDrive& drive, std::string_view name) {
    // A submenu with two studies makes three records, and the file holds them twice.
    Bytes menu = menu_file_bytes(submenu("", {study_entry("", 1), study_entry("", LEG_STUDY)}));
    MenuTreeRecord entry{.kind = MENU_STUDY, .study_file_base = Text<8>::unterminated(name)};
    // Computed last, since it covers the name set above.
    entry.checksum = menu_record_checksum(entry);
    // Record 1 is the first study and record 4 its mirror, three records on. Both must change
    // alike, or the menu is refused as a mismatch.
    for (const int record : {1, 4}) {
        std::ranges::copy(bytes_of(entry), &menu[record * MENU_RECORD_SIZE]);
    }
    drive.write(MENU_TREE_PATH, menu);
}

// A protocol that is too short is logged and passed over, while a missing one ends the search
// without a line in the log. The blank report fits the leg study, as records that left nothing on
// the page are no obstacle.
TEST(Identification, SkipsAShortProtocolAndStopsAtAMissingOne) {
    const ScratchDrive drive;
    write_studies(drive);
    const Bytes blank = report_bytes({});
    write_menu(drive, {DECOY, LEG_STUDY});
    // LEG_STUDY would fit but stands behind the missing file, so it isn't reached.
    EXPECT_EQ(identified(blank), 0);
    EXPECT_EQ(take_log(drive), "");

    Bytes protocol = leg_study().bytes();
    // One byte less is enough for the file to count as not loaded.
    protocol.pop_back();
    drive.write(protocol_path(DECOY), protocol);
    EXPECT_EQ(identified(blank), LEG_STUDY);
    EXPECT_EQ(take_log(drive), "Failed to load sty:\r\n00000007.sty\r\n");

    // Nothing is read after the page header, whatever the count says.
    protocol = leg_study().bytes();
    protocol[offsetof(StudyHeaderRecord, record_count)] = 250;
    drive.write(protocol_path(DECOY), protocol);
    EXPECT_EQ(identified(blank), DECOY);

    // The file is there under the name that the menu gives, yet a name with a directory in it is
    // treated like a missing protocol.
    drive.write("C:\\STUDIES\\DIAGS\\1.STY", protocol);
    set_study_name(drive, "DIAGS\\1");
    EXPECT_EQ(identified(blank), 0);
}

// An unusable menu gives nullopt and a single line in the log, unlike the 0 for a report that
// nothing fits.
TEST(Identification, LogsWhatIsWrongWithTheMenu) {
    const Bytes sound = menu_file_bytes(submenu("", {study_entry("", 1)}));
    Bytes bad_sum = sound;
    // Damages the first copy alone, which also makes it differ from the mirror. The checksum line
    // is expected, so sums are checked before the copies are compared.
    bad_sum[1] ^= 1;
    Bytes bad_mirror = sound;
    // The file's last byte belongs to the mirror, so the first copy stays intact.
    bad_mirror.back() ^= 1;
    const std::pair<Bytes, std::string> cases[] = {
        {Bytes(255 * 88), "Too many records in menutree.mnu"},
        {bad_sum, "Bad checksum in menutree.mnu file."},
        {bad_mirror, "Mismatch in menutree.mnu file."},
        {Bytes(2 * 88), "Unused or crosslinked entry in menutree.mnu"}};

    const ScratchDrive drive;
    EXPECT_EQ(identified(report_bytes({})), std::nullopt);
    EXPECT_EQ(take_log(drive), "Failed to open menutree.mnu\r\n");
    for (const auto& [menu, line] : cases) {
        drive.write(MENU_TREE_PATH, menu);
        EXPECT_EQ(identified(report_bytes({})), std::nullopt);
        EXPECT_EQ(take_log(drive), line + "\r\n");
    }
}

// A further argument turns on the printout. Protocol 11 passes on its header but gets no further,
// and 12 goes through all the sections in the order printed.
TEST(Identification, PrintsTheSectionsThatMatchWhenAsked) {
    Station station;
    write_studies(station);
    station.write(REPORT, generated_report(station, TOE_STUDY));
    const Outcome outcome = station.run({"ARCHKEEP", "archkeep", REPORT, "x"});
    EXPECT_EQ(outcome.exit_code, 0);
    EXPECT_EQ(outcome.output,
              "Header match: 00000011.sty\nHeader match: 00000012.sty\n"
              "Waveforms match: 00000012.sty\nPressures match: 00000012.sty\n"
              "Lines match: 00000012.sty\nGraphics match: 00000012.sty\nText match: 00000012.sty\n"
              "ARCHKEEP returned: 0\nARCHKEEP result: 12\n");
}

}  // namespace
