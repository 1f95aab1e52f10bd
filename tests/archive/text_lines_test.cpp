// Notes and timers stack their lines as PAGEGEN placed them, and are known by where they stand.

#include <gmock/gmock.h>

#include "built_reports.h"
#include "random_protocols.h"

namespace {

constexpr int OWN = 2;
constexpr int DECOY = 1;
constexpr int EXAM = 5;
constexpr int DECOY_EXAM = 6;
constexpr uint8_t TIME = TIMER_PLACES_TEXT;
constexpr uint8_t ALWAYS = TIMER_LABEL_ALWAYS;
constexpr uint8_t WITH_TEXT = TIMER_LABEL_WITH_TEXT;
constexpr uint8_t STACKED = TIMER_STACKED;

TestDataRecord note_test(std::string_view text) {
    TestDataRecord test = blank_test(1);
    test.result_text = text;
    return test;
}

// The timer's result, and the same time for each of its four sites.
TestDataRecord timer_test() {
    TestDataRecord test = blank_test(1);
    test.result_text = "12:34";
    for (const size_t site : {1, 2, 3, 4})
        std::ranges::copy("01:30", &test.result_text.chars[10 * site]);
    return test;
}

const NoteRecord HISTORY = {.place_x = 600,
                            .place_y = 1000,
                            .note_label_attr = TEXT_BOLD,
                            .note_label = "History: ",
                            .note_text_attr = 1};
const NoteRecord STACKED_RISKS = {
    .place_x = 600, .note_flags = NOTE_STACKED, .note_label = "Risks: ", .note_text_attr = 1};

struct ToldApart {
    const char* shows;
    std::vector<TextPlacer> decoy;
    std::vector<TextPlacer> own;
    Tests tests;
};

// The decoy stands first in the menu. Its page of these tests differs from the report's, so the
// report isn't its own.
void expect_told_apart(const ToldApart& pages) {
    const ScratchDrive drive;
    const Bytes report = built_report(drive, EXAM, OWN, protocol_of(pages.own), pages.tests);
    EXPECT_NE(built_report(drive, DECOY_EXAM, DECOY, protocol_of(pages.decoy), pages.tests), report)
        << pages.shows;
    write_menu(drive, {DECOY, OWN});
    EXPECT_EQ(identified(report), OWN) << pages.shows;
}

TEST(TextLines, EveryLineIsKnownWherePagegenStackedIt) {
    NoteRecord empty_first = HISTORY;
    empty_first.note_flags = NOTE_LABEL_WITH_DATA;
    NoteRecord stacked_first = STACKED_RISKS;
    stacked_first.place_y = 1000;
    NoteRecord risks_close_by = STACKED_RISKS;
    risks_close_by.place_x = 90;
    const TimerRecord sites_only{
        .place_x = 900,
        .place_y = 1200,
        .timer_site_attr = 1,
        .sites = {{{STACKED | TIME | ALWAYS, 1500, 0, "Rest "}, {STACKED | TIME, 1500}}}};
    // Its label would start left of the page: it isn't placed, yet its line is reached.
    const TimerRecord unseen_label{
        .place_x = 100, .place_y = 1200, .timer_label = "Walked: ", .timer_flags = ALWAYS};
    const TimerRecord right_aligned_label_only{
        .place_x = 900,
        .place_y = 1200,
        .timer_site_attr = TIMER_ATTR_RIGHT_ALIGNED,
        .sites = {{{STACKED | TIME | ALWAYS, 1500, 0, "Rest "}}}};
    const TextRecord heading = {.place_x = 100,
                                .place_y = 1600,
                                .text_condition = "1",
                                .text_value = "Notes",
                                .text_format = "%s"};
    const struct {
        const char* shows;
        std::vector<TextPlacer> records;
        Tests tests;
    } cases[] = {
        {"a timer that shows only its sites stacks them below its own line",
         {sites_only},
         {{1, timer_test()}}},
        {"a note that shows nothing sets the line that the next one stacks below",
         {empty_first, STACKED_RISKS},
         {{2, note_test("diabetes")}}},
        {"a text field between two notes moves no line",
         {HISTORY, heading, STACKED_RISKS},
         {{1, note_test("smoker")}, {3, note_test("diabetes")}}},
        {"a timer that shows nothing still moves the line",
         {HISTORY, unseen_label, STACKED_RISKS},
         {{1, note_test("smoker")}, {3, note_test("diabetes")}}},
        {"a stacked note's text after its label", {HISTORY, STACKED_RISKS}, {{2, note_test("x")}}},
        {"a label that would start left of the page stands at 0",
         {risks_close_by},
         {{1, note_test("diabetes")}}},
        {"a site's label alone, whose time would have been right-aligned",
         {right_aligned_label_only},
         {}},
        {"the first note, stacked below its own y", {stacked_first}, {{1, note_test("diabetes")}}},
    };
    for (const auto& [shows, records, tests] : cases) {
        const ScratchDrive drive;
        const Bytes report = built_report(drive, EXAM, OWN, protocol_of(records), tests);
        write_menu(drive, {OWN});
        EXPECT_EQ(identified(report), OWN) << shows;
    }
}

// A protocol that differs in one place stands first in the menu. Its page would differ, so it
// must not be taken for the report.
TEST(TextLines, TimersAreToldApartByWhereTheirLinesStand) {
    const auto with_sites = [](uint8_t site_attr, std::array<TimerSiteBlock, 4> sites) {
        return TimerRecord{.place_x = 900,
                           .place_y = 1200,
                           .timer_flags = TIME,
                           .timer_site_attr = site_attr,
                           .sites = sites};
    };
    // Right-aligned, its time starts at 75 and its label would start left of the page.
    const TimerSiteBlock stacked = {STACKED | TIME | ALWAYS, 200, 0, "Rest "};
    const TimerSiteBlock column = {TIME | ALWAYS, 2000, 1600, "Rest "};
    TimerSiteBlock moved_column = column;
    moved_column.x = 2100;
    const TimerSiteBlock label_only = {ALWAYS, 2000, 1600, "Rest "};
    TimerSiteBlock moved_label = label_only;
    moved_label.x = 2100;
    const TimerRecord labelled{
        .place_x = 900, .place_y = 1200, .timer_label = "Walked: ", .timer_flags = ALWAYS};
    const TimerSiteBlock waits_for_text = {TIME | WITH_TEXT, 0, 1600, ""};
    TimerRecord moved_labelled = labelled;
    moved_labelled.place_x = 1000;
    const struct {
        const char* shows;
        TimerRecord decoy;
        TimerRecord own;
    } cases[] = {
        {"stacked site times left-aligned, not right-aligned", with_sites(1, {stacked}),
         with_sites(TIMER_ATTR_RIGHT_ALIGNED | 1, {stacked})},
        {"a column of sites further right", with_sites(1, {moved_column}), with_sites(1, {column})},
        {"unstacked site times left-aligned, not right-aligned", with_sites(1, {column}),
         with_sites(TIMER_ATTR_RIGHT_ALIGNED | 1, {column})},
        {"a site's label alone further right", with_sites(1, {moved_label}),
         with_sites(1, {label_only})},
        {"the timer's label alone further right", moved_labelled, labelled},
        {"a site's label after a left-aligned time, not one pushed off the page by a right-aligned "
         "time",
         with_sites(2, {waits_for_text}),
         with_sites(TIMER_ATTR_RIGHT_ALIGNED | 2, {waits_for_text})},
    };
    for (const auto& [shows, decoy, own] : cases) {
        const ScratchDrive drive;
        const Tests tests = {{1, timer_test()}};
        const Bytes report = built_report(drive, EXAM, OWN, protocol_of({own}), tests);
        EXPECT_NE(built_report(drive, DECOY_EXAM, DECOY, protocol_of({decoy}), tests), report)
            << shows;
        write_menu(drive, {DECOY, OWN});
        EXPECT_EQ(identified(report), OWN) << shows;
    }
}

// The protocol first in the menu would have placed a text on every page, wherever its other
// records had put theirs; this page doesn't have it, so it isn't that protocol's.
TEST(TextLines, APageWithoutATextThatAProtocolAlwaysPlacesIsNotItsOwn) {
    const TimerRecord own_label{
        .place_x = 0, .place_y = 1200, .timer_attr = 1, .timer_label = "A", .timer_flags = ALWAYS};
    TimerRecord moved_own_label = own_label;
    moved_own_label.place_x = 100;
    // Its label starts left of the page, and would be placed at 50 but for a time.
    const auto site_label = [](int16_t x) {
        return TimerRecord{.place_x = 900,
                           .place_y = 1200,
                           .timer_site_attr = TIMER_ATTR_RIGHT_ALIGNED | 2,
                           .sites = {{{TIME | ALWAYS, x, 1200, "Rest "}}}};
    };
    // A heat scan without data could have placed the text, were its colour not its own.
    const TextRecord index{
        .text_condition = "1", .text_colour = "5", .text_value = "Index", .text_format = "%s"};
    TextRecord moved_index = index;
    moved_index.place_y = 100;
    // A site whose label would show whenever it had a text to wait for, as it has room for it.
    const auto waiting_label = [](int16_t y) {
        return TimerRecord{
            .place_x = 1500, .place_y = y, .sites = {{{}, {WITH_TEXT, 1800, 1250, "Rest "}}}};
    };
    NoteRecord stacked_below = STACKED_RISKS;
    stacked_below.note_flags |= NOTE_LABEL_WITH_DATA;
    // The first note takes the label for its text, stacked below its own y.
    const NoteRecord text_first = {.place_x = -60,
                                   .place_y = 1200,
                                   .note_flags = NOTE_TEXT_ONLY | NOTE_STACKED,
                                   .note_text_attr = 2};
    const NoteRecord risks = {.place_x = 40,
                              .place_y = 1100,
                              .note_flags = NOTE_STACKED,
                              .note_label_attr = 2,
                              .note_label = "Risks: "};
    NoteRecord unstacked_risks = risks;
    unstacked_risks.note_flags = 0;
    // A site's label alone, or a right-aligned time whose label, which has room, isn't there.
    const auto site_line = [](uint8_t flags, const char* label_template) {
        return TimerRecord{.place_x = 900,
                           .place_y = 2000,
                           .timer_site_attr = TIMER_ATTR_RIGHT_ALIGNED | 1,
                           .sites = {{{uint8_t(STACKED | flags), 900, 0, label_template}}}};
    };
    NoteRecord history_with_data = HISTORY;
    history_with_data.note_flags = NOTE_LABEL_WITH_DATA;
    const ToldApart cases[] = {
        {"the timer's label",
         {HISTORY, moved_own_label},
         {HISTORY, own_label},
         {{1, note_test("smoker")}}},
        {"a site's label",
         {HISTORY, site_label(140)},
         {HISTORY, site_label(40)},
         {{1, note_test("smoker")}}},
        {"a text field that always shows", {moved_index, HeatRecord{}}, {index, HeatRecord{}}, {}},
        {"a line that a label would have shown on",
         {waiting_label(1150), stacked_below},
         {waiting_label(1250), stacked_below},
         {{2, note_test("smoker")}}},
        {"a note's label that is always shown",
         {text_first, unstacked_risks},
         {text_first, risks},
         {}},
        {"a note's label, which shows only with its text", {history_with_data}, {HISTORY}, {}},
        {"the label after a right-aligned site time",
         {site_line(TIME | WITH_TEXT, "\x10")},
         {site_line(WITH_TEXT, "Rest ")},
         {{1, timer_test()}}},
    };
    for (const ToldApart& pages : cases) expect_told_apart(pages);
}

// Nothing but a test would have let the protocol first in the menu place these texts where they
// are, and its page differs.
TEST(TextLines, APageIsNotTakenForOneThatNoTestCouldHaveGiven) {
    const TextRecord at_left{.place_x = -60,
                             .place_y = 1200,
                             .text_condition = "1",
                             .text_value = "A",
                             .text_format = "%s"};
    TextRecord right_aligned = at_left;
    right_aligned.place_x = -30;
    right_aligned.text_align = TextAlign::right;
    const TimerRecord own_time{.place_x = 0, .place_y = 200, .timer_flags = TIME};
    const TimerRecord time_elsewhere{
        .place_x = 900, .place_y = 150, .timer_flags = TIME, .sites = {{{TIME, 0, 200}}}};
    const NoteRecord label = {.place_x = 270,
                              .place_y = 1250,
                              .note_label_attr = 2,
                              .note_label = "History: ",
                              .note_text_attr = 1};
    NoteRecord text_only = label;
    text_only.note_flags = NOTE_TEXT_ONLY;
    NoteRecord reading_alone = text_only;
    reading_alone.place_x = 100;
    const HeatRecord reading_in_degrees{.place_x = 100,
                                        .place_y = 1250,
                                        .heat_flags = HEAT_LEFT_ALIGNED,
                                        .heat_attr = 1,
                                        .heat_format = "%s C"};
    const TextRecord index = {.place_x = 300,
                              .place_y = 1200,
                              .text_condition = "1",
                              .text_value = "Index",
                              .text_format = "%s"};
    const TextRecord never_shown = {
        .place_x = 300, .place_y = 1200, .text_condition = "0", .text_mode = 1};
    // The note puts the line at 1600; the timer's label, which starts left of the page, moves it
    // to the timer's y only where the timer had its test, which its site's time shows.
    const NoteRecord sets_line = {
        .place_x = 600, .place_y = 1600, .note_flags = NOTE_LABEL_WITH_DATA, .note_label = "A"};
    const auto label_off_page = [](int16_t y) {
        return TimerRecord{.place_x = 40,
                           .place_y = y,
                           .timer_attr = 1,
                           .timer_label = "Walked ",
                           .timer_flags = WITH_TEXT,
                           .sites = {{{STACKED | TIME, 1800, 0}}}};
    };
    // Its label that waits for the test moves the line to the timer's y only with one; the first
    // site's label stands below the note's line, where the timer only reaches it without a test.
    const NoteRecord line_at_1150 = {
        .place_x = 600, .place_y = 1150, .note_flags = NOTE_LABEL_WITH_DATA, .note_label = "A"};
    const auto label_then_time = [](int16_t y) {
        return TimerRecord{
            .place_x = 0,
            .place_y = y,
            .timer_attr = 2,
            .timer_label = "Risks: ",
            .timer_flags = WITH_TEXT,
            .timer_site_attr = 1,
            .sites = {{{STACKED | ALWAYS, 1200, 0, "Rest "}, {STACKED | TIME, 1800, 0}}}};
    };
    HeatRecord reading_in_words = reading_in_degrees;
    reading_in_words.heat_format = "Skin";
    // The timer's label waits for its test, which its site's time shows it had.
    const auto waits_for_test = [](int16_t x) {
        return TimerRecord{.place_x = x,
                           .place_y = 1050,
                           .timer_label = "A",
                           .timer_flags = WITH_TEXT,
                           .sites = {{{TIME, 300, 0}}}};
    };
    const ToldApart cases[] = {
        {"a right-aligned text never stands left of the page", {right_aligned}, {at_left}, {}},
        {"a site's time from a test that the timer's missing result says it didn't have",
         {time_elsewhere},
         {own_time},
         {{1, timer_test()}}},
        {"a label of a note that places only its text", {text_only}, {label}, {}},
        {"a heat scan's reading without its format",
         {reading_in_degrees},
         {reading_alone},
         {{1, note_test("smoker")}}},
        {"a text for a heat scan whose format shows no reading",
         {reading_in_words},
         {reading_alone},
         {{1, note_test("smoker")}}},
        {"a text field whose condition is 0", {never_shown}, {index}, {}},
        {"a site's time stacked below a line that the timer reached only without a test",
         {sets_line, label_off_page(1700)},
         {sets_line, label_off_page(1600)},
         {{2, timer_test()}}},
        {"a site's time after a line that the timer reached only without a test",
         {line_at_1150, label_then_time(1000)},
         {line_at_1150, label_then_time(1150)},
         {{2, timer_test()}}},
        {"a site's time without the timer's label that waits for the test",
         {waits_for_test(50)},
         {waits_for_test(0)},
         {{1, timer_test()}}},
    };
    for (const ToldApart& pages : cases) expect_told_apart(pages);
}

// The first note of this protocol stacks its line right below its own y, 0; another protocol
// tried before it takes the label for a text of its own before it fails.
TEST(TextLines, AProtocolIsKnownWhateverIsTriedBeforeIt) {
    NoteRecord first = STACKED_RISKS;
    first.note_keep_line = 1;
    const TextRecord same_place = {.place_x = 390, .place_y = 50, .text_mode = 1};
    const ScratchDrive drive;
    const Bytes report =
        built_report(drive, EXAM, OWN, protocol_of({first}), {{1, note_test("diabetes")}});
    write_protocol(drive, DECOY, protocol_of({same_place}));
    write_menu(drive, {OWN});
    EXPECT_EQ(identified(report), OWN);
    write_menu(drive, {DECOY, OWN});
    EXPECT_EQ(identified(report), OWN);
}

}  // namespace
