// Three protocols that between them use every record type, and reports that PAGEGEN makes of them.
#pragma once

#include "sample/menu_builder.h"
#include "support/exam_files.h"
#include "support/station.h"

constexpr int LEG_STUDY = 11;
constexpr int TOE_STUDY = 12;
// 300 does not fit in one byte: cut to eight bits it would become 44, so this study is found again
// only where the whole number is kept.
constexpr int EXERCISE_STUDY = 300;

// All three ask for the same fields, so that only their pages tell them apart.
inline const PageHeaderRecord PATIENT_FORM = {.title_default = "Vascular Laboratory",
                                              .extra_label_1 = "Physician: ",
                                              .extra_label_2 = "Age: "};

// The last two fields start with the labels of PATIENT_FORM, so a label changed there no longer
// matches these. Month and hour are padded with a blank to two places.
inline const PatientBlock JANE_DOE = {"Old title",           "DOE, JANE",        "4711",
                                      " 3/03/2004  1:05 PM", "Physician: BROWN", "Age: 71"};

inline ProtocolBuilder leg_study() {
    // The two sides share all settings but the sample position: 'A' at x 100 gets 0 and 'B' at
    // 1300 gets 96. That step is more than the 90 samples that generated_report gives a test. Were
    // the first side moved away from 100, both would get 96.
    const auto thigh = [](char letter, int16_t x) {
        return PairVolumeRecord{
            .place = {letter, x, 400},
            .settings = {.cuff_range = {60, 70},
                         .status_range = {0, 999},
                         .trace = {.gain_kind = GAIN_KIND_MMHG, .gain = 4},
                         .waveform = {.sample_position = static_cast<uint16_t>(x == 100 ? 0 : 96),
                                      .title_1_template = "Gain \x09, \x0B mm/s",
                                      .title_2_template = "\x0A mmHg, \x0C cc, \x03\x0E mm"}}};
    };
    // 100 and 900 are plain numbers, while pa and pb are the names that the Index formula divides,
    // so the line rests on more than constants.
    const LineSpec rule = {"1", "7", 0x12, {0, 0, 2399, 3149}, "100", "pa", "900", "pb"};
    LineSpec marker = rule;
    marker.clip.y1 = 1000;

    ProtocolBuilder study("Legs");
    study.add_pair("Thigh", thigh('A', 100), thigh('B', 1300));
    study.add_pair("Ankle", PairCuffRecord{.place = {'A', 500, 900}, .value_style = VALUE_BOXED},
                   PairCuffRecord{.place = {'B', 1700, 900}});
    study.add("Index", FormulaRecord{.formula_1 = "q=pa/pb"});
    study.add("Heading", TextRecord{.place_x = 1200,
                                    .place_y = 200,
                                    .text_attr = TEXT_BOLD | 1,
                                    .text_condition = "1",
                                    .text_colour = "7",
                                    .text_value = "Legs at rest",
                                    .text_format = "%s",
                                    .text_align = TextAlign::center});
    // With text_mode 1 the text is a formula to work out, not words to print as in Heading. The
    // field shows the q that Index sets, and a q of 0.5 comes out as 0.50.
    study.add("Value", TextRecord{.place_x = 50,
                                  .place_y = 1000,
                                  .text_condition = "1",
                                  .text_colour = "6",
                                  .text_mode = 1,
                                  .text_value = "q",
                                  .text_format = "%4.2f",
                                  .text_align = TextAlign::right});
    study.add("Outline", GraphicRecord{.place_x = 900,
                                       .place_y = 400,
                                       .graphic_name = "legs.gph",
                                       .area = {200, 800, 0, 0, 200, 800},
                                       .graphic_condition = "1"});
    study.add("Lines", LinesRecord{.lines_condition = "1", .lines = {rule, marker}});
    study.add_page_header(PATIENT_FORM);
    return study;
}

inline ProtocolBuilder toe_study() {
    const auto toe = [](char letter, int16_t x, uint16_t samples_at) {
        return PairPhotoRecord{.place = {letter, x, 400},
                               .waveform = {0, samples_at, "Gain \x09 at \x0B", "Toe"}};
    };
    ProtocolBuilder study("Toes");
    // The waveforms of this study are 96 apart: 0 and 96 here, then 192 for Finger and 288 for
    // Calf.
    study.add_pair("Toe", toe('A', 100, 0), toe('B', 1300, 96));
    study.add("Finger", SoloPhotoRecord{.place = {'C', 100, 900},
                                        .trace = {.gain = 2},
                                        .waveform = {0, 192, "\x09 finger", "\x0E mm"}});
    // The space after \x0C is needed: a hex escape takes in every hex digit that follows, so with
    // cc right behind it the compiler would read one number, too large for a char. The same goes
    // for the f of finger and the c of calf.
    study.add("Calf", SoloVolumeRecord{.place = {'D', 1300, 900},
                                       .settings = {.waveform = {0, 288, "\x09 calf", "\x0C cc"}}});
    study.add("Arm", SoloCuffRecord{.place = {'Z', 500, 1500}, .value_style = VALUE_HIDDEN});
    study.add_page_header(PATIENT_FORM);
    return study;
}

inline ProtocolBuilder exercise_study() {
    constexpr uint8_t TIMED_AND_LABELLED = TIMER_PLACES_TEXT | TIMER_LABEL_ALWAYS;
    ProtocolBuilder study("Exercise");
    study.add("Refill", RefillRecord{.place = {'A', 100, 400}, .waveform = {0, 0, "\x09 refill"}});
    study.add("Tibial", DopplerRecord{.place = {'L', 1300, 400},
                                      .trace = {.gain_kind = GAIN_KIND_HZ},
                                      .waveform = {0, 96, "\x09, \x0D MHz"}});
    study.add("Skin", HeatRecord{.place_x = 800,
                                 .place_y = 1000,
                                 .heat_attr = 2,
                                 .heat_colour = "6",
                                 .heat_format = "%s C"});
    // Both sites stack below the timer's own line at 1200, so their y is left at 0. The other two
    // of its four sites stay empty.
    study.add("Walk",
              TimerRecord{.place_x = 1500,
                          .place_y = 1200,
                          .timer_attr = TIMER_ATTR_RIGHT_ALIGNED | 1,
                          .timer_label = "Walked: ",
                          .timer_flags = TIMED_AND_LABELLED,
                          .sites = {{{TIMER_STACKED | TIMED_AND_LABELLED, 1500, 0, "\x0F \x10 "},
                                     {TIMER_STACKED | TIMED_AND_LABELLED, 1500, 0, "Rest "}}}});
    // Not stacked, so it stands at its own y of 2000 whatever line the timer has left. Risks and
    // Remark give no y and stack below it, so the order of these three matters.
    study.add("History", NoteRecord{.place_x = 600,
                                    .place_y = 2000,
                                    .note_label_attr = TEXT_BOLD,
                                    .note_label = "History: "});
    study.add("Risks", NoteRecord{.place_x = 600,
                                  .note_flags = NOTE_STACKED,
                                  .note_label_attr = TEXT_BOLD,
                                  .note_label = "Risks: ",
                                  .note_keep_line = 1});
    study.add("Remark", NoteRecord{.place_x = 100,
                                   .note_flags = NOTE_STACKED | NOTE_TEXT_ONLY,
                                   .note_text_attr = 2});
    study.add_page_header(PATIENT_FORM);
    return study;
}

// Writes the whole menu to one path, so a second call replaces the first instead of adding to it.
// The protocols keep the order given and share one title: only the number tells them apart.
inline void write_menu(const ScratchDrive& drive, const std::vector<int>& protocols) {
    std::vector<MenuNode> entries;
    for (const int protocol : protocols) entries.push_back(study_entry("Study", protocol));
    drive.write("C:\\STUDIES\\MENUTREE.MNU",
                menu_file_bytes(submenu("Studies", {submenu("All", entries)})));
}

// generated_report writes only an exam and its tests, so the protocol it is given has to be on the
// station's drive before.
inline void write_studies(const ScratchDrive& drive) {
    write_protocol(drive, LEG_STUDY, leg_study());
    write_protocol(drive, TOE_STUDY, toe_study());
    write_protocol(drive, EXERCISE_STUDY, exercise_study());
    write_menu(drive, {LEG_STUDY, TOE_STUDY, EXERCISE_STUDY});
}

// The report of an exam in which every test was taken. The result of record 5 reads "Text5".
inline Bytes generated_report(Station& station, int protocol,
                              const PatientBlock& patient = JANE_DOE) {
    constexpr int EXAM = 900;
    // As many as leg_study adds before its page header, each pair counting as two. toe_study adds
    // five and exercise_study seven.
    constexpr int RECORDS = 9;
    // The text of site n starts at 10 times n, so the time goes to site 1 alone. Text1 to Text9
    // are five characters long and end before it.
    constexpr int FIRST_SITE_TEXT = 10;
    write_exam(station, EXAM, protocol, patient);
    TestDataRecord test = blank_test(protocol);
    test.sample_count = 90;
    test.view_end = 89;
    test.gain_index = 2;
    test.speed_index = 2;
    test.values.fill(85);
    for (int record = 1; record <= RECORDS; ++record) {
        test.result_text = "Text" + std::to_string(record);
        std::ranges::copy("01:30", &test.result_text.chars[FIRST_SITE_TEXT]);
        write_test(station, record, EXAM, test);
    }
    // The exam number is fixed, so a second call on one station uses the same report path. As the
    // exit code is checked first, a failed run gives empty bytes and not an older report.
    const bool made = station.run_resident({"PAGEGEN", std::to_string(EXAM)}).exit_code == 0;
    return made ? station.read(report_path(station.setup(), EXAM)) : Bytes();
}
