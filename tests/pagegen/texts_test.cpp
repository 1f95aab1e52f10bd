// Text fields and their formats, and the results of notes, heat scans and timers.

#include "common/text/formats.h"
#include "exam_fixture.h"

namespace {

TEST(Formats, ValuesAndTimes) {
    // One conversion is carried out and what follows is copied, as in %n%s%G%f, where %G is the
    // first that fits. A text stops at 255 characters, whatever width or precision is asked for.
    // Times drop their fraction (125.9 is 02:05), and stars replace what is negative, not a number
    // or from 100 minutes on.
    const std::tuple<const char*, double, std::string> cases[] = {
        {"Ratio: %4.2f!", 0.87, "Ratio: 0.87!"},
        {"%+07.1lf%%", 2.5, "+0002.5%"},
        {"%-9.1E|", 1234, "1.2E+03  |"},
        {"%#.f %", 3, "3. %"},
        {"none", 1, "none"},
        {"cut %5.", 1, "cut "},
        {"%n%s%G%f", 0.5, "%n%s0.5%f"},
        {"%*f %Lf %d", 1, "%*f %Lf %d"},
        {"%99999999999f", 1, std::string(255, ' ')},
        {"%.99999999999f", 1, "1." + std::string(253, '0')},
        {"Time %t %f", 125.9, "Time 02:05 %f"},
        {"%1t", 125, " 2:05"},
        {"%2T", 125, "2:05"},
        {"%2t", 600, "10:00"},
        {"%t", 5999, "99:59"},
        {"%t", 6000, "**:**"},
        {"%1t", 1e30, " *:**"},
        {"%2t", NAN, "*:**"},
        {"%t", -61, "**:**"}};
    for (const auto& [format, value, text] : cases) {
        EXPECT_EQ(format_value(format, value), text) << format;
    }
}

TEST(Formats, Texts) {
    // The value contains %n itself, so the test shows that an inserted text isn't read as a format
    // again. As with numbers, the first %s is filled and a second one is copied.
    const std::pair<const char*, const char*> cases[] = {
        {"<%s>", "<a%nb>"}, {"%6s|", "  a%nb|"}, {"%-3.1s|", "a  |"},      {"100%%", "100%"},
        {"", ""},           {"%s%s", "a%nb%s"},  {"%f%ls%s", "%f%lsa%nb"}, {"%n%1$s%", "%n%1$s%"}};
    for (const auto& [format, text] : cases) EXPECT_EQ(format_text(format, "a%nb"), text) << format;
}

using PageTexts = ExamFixture;

TEST_F(PageTexts, FieldsAreConditionalColouredAndAligned) {
    const auto field = [&](int x, uint8_t attr, int align, const char* condition,
                           const char* colour) {
        add(TextRecord{.place_x = x,
                       .place_y = 9,
                       .text_attr = attr,
                       .text_condition = condition,
                       .text_colour = colour,
                       .text_value = "Ankle",
                       .text_format = "%s",
                       .text_align = static_cast<TextAlign>(align)});
    };
    // Neither of the first two fields is shown, as a condition of .0000001 counts as zero. Their
    // colours aren't evaluated either: k is still 0 in the third field.
    field(1, 0, 0, "", "k = 1");
    field(2, 0, 0, ".0000001", "k = 1");
    // A letter is 18 wide in size 2, so the five letters would start at 50 - 90 and are moved to
    // 0. The left-aligned field at -5 keeps its negative place.
    field(50, 2, 1, "1", "k");
    // Centring takes off half the width: 150 / 2 gives 1125, and in size 1 125 / 2 gives 1138.
    // Colours are cut and kept within 0 to 7: 9.7 gives 7, -2 gives 0 and 3.9 gives 3.
    field(1200, 0x63, 2, "-1", "9.7");
    field(1200, 1, 2, "1", "-2");
    field(500, 2, 1, "1", "3.9");
    field(-5, 0, 3, "1", "sqrt(-1)");
    EXPECT_EQ(build_texts(), (Texts{{0, 9, 2, "Ankle"},
                                    {1125, 9, 0x7F, "Ankle"},
                                    {1138, 9, 1, "Ankle"},
                                    {410, 9, 14, "Ankle"},
                                    {-5, 9, 0, "Ankle"}}));
}

TEST_F(PageTexts, ImportedTextsJoinTheLiteral) {
    const std::string longest(80, 'i');
    imported = {{0, "never"}, {1, "In"}, {2, ""}, {63, longest}};
    // The low six bits are the import's number, and 0 means none. The upper two put it before the
    // literal, after it, or in its place. 0x82 and 0xC2 differ for an import that is empty: the
    // first shows nothing, the second the literal. The joined text stops at 79 characters.
    for (const uint8_t import : {0x80, 0x01, 0x41, 0x81, 0xC1, 0x82, 0xC2, 0x83, 0x3F, 0x7F}) {
        add(TextRecord{.text_condition = "1",
                       .text_value = "Lit",
                       .text_format = "%s",
                       .text_import = import});
    }
    EXPECT_EQ(build_strings(), (Strings{"Lit", "InLit", "LitIn", "In", "In", "", "Lit", "Lit",
                                        longest.substr(1), "Lit" + longest.substr(4)}));
}

TEST_F(PageTexts, UnterminatedTextsEndWithTheirFields) {
    add(TextRecord{.text_condition = "1",
                   .text_value = Text<80>::unterminated(std::string(80, 'v')),
                   .text_format = Text<10>::unterminated("%s34567890"),
                   .text_align = TextAlign::right});
    TestDataRecord test = blank_test(1);
    // The result has no NUL either and is cut so that one fits.
    test.result_text.chars.fill('r');
    add(NoteRecord{}, test);
    EXPECT_EQ(build_strings(),
              (Strings{std::string(79, 'v') + "34567890\x01", std::string(129, 'r')}));
}

// As a protocol editor writes a format that is longer than its field: over the bytes after it.
TextRecord with_format(TextRecord record, std::string_view format) {
    // The fields behind the format, such as the alignment and the import, are overwritten too, so
    // a test that needs them has to set them after this call. text_value lies before the format
    // and isn't touched.
    const auto rest = bytes_of(record).subspan(offsetof(TextRecord, text_format));
    std::ranges::fill(rest, 0);
    std::ranges::copy(format, rest.begin());
    return record;
}

TEST_F(PageTexts, AFormatRunsOnPastItsFieldToItsNul) {
    // Mode 1 makes the value a number for %f and %t; the literal below leaves it out and is placed
    // as text.
    const TextRecord value = {.text_condition = "1", .text_mode = 1};
    TextRecord ratio = with_format(value, "Ratio: %4.2f");
    ratio.text_value = "0.87";
    add(ratio);
    TextRecord time = with_format(value, "Time %t min");
    time.text_value = "125";
    add(time);
    TextRecord literal =
        with_format({.text_condition = "1", .text_value = "walked"}, "Patient %s 120 m");
    add(literal);
    EXPECT_EQ(build_strings(), (Strings{"Ratio: 0.87", "Time 02:05 min", "Patient walked 120 m"}));
}

TEST_F(PageTexts, NotesStackBelowTheLastLinePlaced) {
    const auto note = [](int y, uint8_t flags, const char* label = "Label:") {
        return NoteRecord{.place_x = 600,
                          .place_y = y,
                          .note_flags = flags,
                          .note_label_attr = 2,
                          .note_label = label,
                          .note_text_attr = 1};
    };
    add(note(900, NOTE_LABEL_WITH_DATA));  // places nothing, but the stack starts here
    add(note(1, NOTE_STACKED));
    // The empty result counts as data, so the label is placed, one line of 50 below 900. It ends
    // at the note's x: 600 - 6 * 30 = 420.
    add(note(2, NOTE_STACKED | NOTE_LABEL_WITH_DATA), result_of(""));
    // An empty label places nothing, so y = 3 doesn't move the stack and the next note goes to
    // 1000.
    add(note(3, NOTE_LABEL_ALWAYS, ""));
    add(note(4, NOTE_STACKED | NOTE_TEXT_ONLY), result_of("alone"));
    // 21 letters of 30 would start at -30, so the label is moved to 0. As the last line placed,
    // this note also gives the next one its y, 250.
    add(note(200, NOTE_LABEL_WITH_DATA, "A label of 21 letters"), result_of("both"));
    add(note(5, NOTE_STACKED, ""), result_of("below"));
    EXPECT_EQ(build_texts(), (Texts{{420, 950, 2, "Label:"},
                                    {600, 1000, 1, "alone"},
                                    {0, 200, 2, "A label of 21 letters"},
                                    {600, 200, 1, "both"},
                                    {600, 250, 1, "below"}}));
}

TEST_F(PageTexts, AHeatScanSetsItsVariablesInTurn) {
    // The first formula runs when tm is already the new temperature but ti still the old time; the
    // second sees the new ti. So the first scan gives a = 36.5 + 0 and b = -20, and the second
    // gives a = 30 - 20 = 10 and b = 0. Setting both variables at once would change a.
    HeatRecord heat{.place_x = 100,
                    .heat_flags = HEAT_LEFT_ALIGNED,
                    .heat_formula_1 = "a = tm + ti",
                    .heat_format = "%s",
                    .heat_formula_2 = "b = ti"};
    add(heat, result_of("36.5009 deg", SIMULATED_START - 20));
    show({"a", "b"});
    heat.heat_flags = HEAT_NO_TEXT;
    add(heat, result_of("30", 0));
    show({"a", "b"});
    const Texts texts = build_texts();
    EXPECT_EQ(texts.at(0), (PlacedText{100, 0, 0, "36.5009 deg"}));
    EXPECT_EQ(build_strings(), (Strings{"36.5009 deg", "36.5", "-20", "10", "0"}));
}

TEST_F(PageTexts, ARecordWithoutDataSeesNothingOfTheTestBefore) {
    TestDataRecord before = result_of("36.5", SIMULATED_START + 60);
    set_timer_site(before, 0, "1:00", SIMULATED_START + 60, 0x0102);
    add(HeatRecord{.heat_flags = HEAT_NO_TEXT}, before);
    // Without a test this record sets tm and ti back to 0 and places no text, although the scan
    // before it had both values.
    add(HeatRecord{.heat_format = "%s"});
    show({"tm", "ti"});

    add(HeatRecord{.heat_flags = HEAT_NO_TEXT}, before);
    TimerRecord timer{.place_x = 900,
                      .timer_label = "Walk",
                      .timer_flags = TIMER_PLACES_TEXT | TIMER_LABEL_WITH_TEXT,
                      .timer_formula = "tm = 1"};
    // The label is placed without a time, from blank codes, which give RIGHT BUTTOCK; the codes of
    // the test before would name another site. Neither formula runs, so tm keeps 36.5 from the
    // scan.
    timer.sites[0] = {TIMER_PLACES_TEXT | TIMER_LABEL_ALWAYS, 900, 0, "\17 \20", "tm = 2"};
    add(timer);
    show({"tm"});
    EXPECT_EQ(build_strings(), (Strings{"0", "0", "RIGHT BUTTOCK", "36.5"}));
}

TEST_F(PageTexts, TimerSitesStackAndTheirLabelsEndAtTheTime) {
    TestDataRecord test = result_of("12:34:56");
    // The high byte is the side and the low byte the muscle: 0x0002 is RIGHT CALF, while the codes
    // of 0x0307 have no names and leave the last label as <>.
    set_timer_site(test, 0, "1:05", 0, 0x0002);
    set_timer_site(test, 2, "10:20:30", 0, 0x0106);
    set_timer_site(test, 3, "", 0, 0x0307);
    TimerRecord timer{.place_x = 100,
                      .place_y = 500,
                      .timer_attr = 1,
                      .timer_label = "No room",
                      .timer_flags = TIMER_PLACES_TEXT | TIMER_LABEL_ALWAYS,
                      .timer_site_attr = TIMER_ATTR_RIGHT_ALIGNED};
    // A stacked site ignores its own y and goes below the last line placed, so the first is at
    // 550. The time ends at x (2000 - 4 * 30 = 1880) and the label ends where the time starts
    // (1880 - 10 * 30 = 1580). The site without a time places nothing and doesn't take up a line.
    constexpr uint8_t WHEN_TIMED = TIMER_STACKED | TIMER_PLACES_TEXT | TIMER_LABEL_WITH_TEXT;
    timer.sites = {{{WHEN_TIMED, 2000, 1, "\17 \20"},
                    {WHEN_TIMED, 2000, 2, "Not timed"},
                    {TIMER_PLACES_TEXT | TIMER_LABEL_MASK, 100, 800, "Never"},
                    {TIMER_STACKED | TIMER_LABEL_ALWAYS, 2000, 3, "<\17\20>"}}};
    add(timer, test);
    EXPECT_EQ(build_texts(), (Texts{{100, 500, 1, "12:34"},
                                    {1880, 550, 0, "1:05"},
                                    {1580, 550, 0, "RIGHT CALF"},
                                    {0, 800, 0, "10:20"},
                                    {1940, 850, 0, "<>"}}));
}

TEST_F(PageTexts, TextsBeyondTheReachOfTheIndexFailTheRun) {
    TimerRecord timer;
    // The muscle code of a blank test expands to the seven letters of BUTTOCK, so a label is 30 *
    // 7 characters and a NUL.
    timer.sites.fill({TIMER_LABEL_ALWAYS, 30000, 0, std::string(30, '\20')});
    for (int i = 0; i < 77; ++i) add(timer);  // 4 labels of 211 bytes each
    EXPECT_EQ(build_texts().size(), 308U);
    // The 77 records fill 308 * 211 = 64988 bytes. With one more, the last label would start at
    // 311 * 211 = 65621, beyond the 65535 that an index entry's 16-bit offset can hold.
    add(timer);
    EXPECT_EQ(try_build(), 1);
}

}  // namespace
