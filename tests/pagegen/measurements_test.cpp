// Waveforms with their titles, and pressures.

#include "exam_fixture.h"
#include "pagegen/page/titles.h"

namespace {

std::string title(const ChannelLayout& layout, const TestDataRecord& test, const char* pattern) {
    Channel channel{layout, test, {}};
    return page_expand_title(channel, pattern);
}

TEST(Titles, GainsTakeTheirScaleAndStandOutWhenUnexpected) {
    using enum WaveformFamily;
    // The layout expects gain 4; in the rows with another index the gain stands between \6 and \3.
    // An escape before a digit is written with three octal digits: \003192 is \3 and then 192,
    // while \3192 would be read as \31 and then 92.
    const std::tuple<WaveformFamily, int, int, uint8_t, const char*> cases[] = {
        {volume, 2, 4, 0, "\3 1.5 mmHg/20mm"},
        {volume, 2, 5, 0, "\3\6   1\3 mmHg/20mm"},
        {volume, 1, 4, TEST_SCALE_ALT, "\003192"},
        {photo, 2, 4, 0, "\3 1.5"},
        {photo, 0, 0, 0, "\3\6.50\3"},
        {doppler, 1, 1, 0, "\3\006512\3 Hz/mm"},
        {doppler, 1, 1, TEST_SCALE_ALT, "\3\6N/A\3"},
        {doppler, 3, 4, 0, "\003192 Hz/mm"},
        {doppler, 2, 4, TEST_SCALE_ALT, "\3 1.5"},
        {photo, 200, 30000, 0, "\3\0067.6\3"}};
    for (const auto& [family, kind, gain, flags, text] : cases) {
        const ChannelLayout layout{.family = family,
                                   .trace = {.gain_kind = static_cast<GainKind>(kind), .gain = 4}};
        EXPECT_EQ(title(layout, {.flags = flags, .gain_index = gain}, "\3\t"), text);
    }
}

TEST(Titles, PressuresStandOutBeyondTheirRange) {
    const ChannelLayout layout{
        .family = WaveformFamily::volume, .cuff_range = {60, 80}, .status_range = {1, 999}};
    // The status value is scaled before it is shown or compared: 689 gives 256, and 2 rounds up to
    // 1. 4000 is cut to 999, which is within 1 to 999 and so stays unmarked, while 1 becomes 0 and
    // is marked. The ends of the cuff range, 60 and 80, are still inside it.
    const std::tuple<int, int, const char*> cases[] = {{60, 689, " 60|256"},
                                                       {80, 2692, " 80|999"},
                                                       {85, 4000, "\6 85\7|999"},
                                                       {5, 2, "\6  5\7|  1"},
                                                       {1200, 1, "\006999\7|\6  0\7"}};
    for (const auto& [cuff, status, text] : cases) {
        EXPECT_EQ(title(layout, {.status_value = status, .values = {cuff}}, "\n|\f"), text);
    }
}

TEST(Titles, AFamilyCopiesTheCodesOfTheOthers) {
    const TestDataRecord test{.speed_index = 3, .probe_code = 19};
    // A code for which the family has no reading stays in the text as it is. Only the doppler
    // family turns \r into a frequency: probe code 19 gives 4 and 15 gives 8.
    EXPECT_EQ(title({.family = WaveformFamily::volume}, test, "\v\r\b\xE6"), "10\r\b\xE6");
    EXPECT_EQ(title({.family = WaveformFamily::photo}, test, "\n\f\r"), "\n\f\r");
    EXPECT_EQ(title({.family = WaveformFamily::doppler}, test, "\n\f\r"), "\n\f4");
    EXPECT_EQ(title({.family = WaveformFamily::doppler}, {.probe_code = 15}, "\r"), "8");
}

TEST(Titles, TheAmplitudeRunsFromThePeakBackToItsValley) {
    struct Case {
        int speed;
        size_t count;
        size_t at;
        Bytes pulse;  // among samples of 100
        const char* text;
    };
    // The rows with ** have too few samples for their speed: index 2 works from 45 and index 4
    // from 225. The numbers agree with the step from valley to peak divided by 6.4: 255 gives 40,
    // 16 gives 03. In {200, 0, 200} the first of two equal peaks counts, with the 100 before it as
    // its valley, so the result is 16.
    const Case cases[] = {{1, 296, 20, {200}, "**"},
                          {5, 296, 20, {200}, "**"},
                          {2, 44, 20, {200}, "**"},
                          {3, 89, 40, {200}, "**"},
                          {4, 224, 80, {200}, "**"},
                          {4, 225, 80, {0, 255}, "40"},
                          {2, 45, 20, {103}, "00"},
                          {2, 45, 20, {116}, "03"},
                          {2, 45, 20, {200, 0, 200}, "16"},
                          {2, 45, 13, {0, 250, 136, 200}, "10"},
                          {2, 45, 20, {8, 90, 90, 90, 90, 72, 72, 200}, "30"},
                          {2, 45, 20, {8, 90, 90, 90, 90, 90, 72, 200}, "20"}};
    for (const auto& [speed, count, at, pulse, text] : cases) {
        Bytes samples(count, 100);
        // A pulse at 13 puts its 250 on sample 14, too early to count as the peak; the 200 on
        // sample 16 is taken instead, and 200 - 136 = 64 gives 10. In the last two rows one sample
        // decides whether the way back from 200 reaches the 8 (192 gives 30) or stops at the 72
        // (128 gives 20).
        std::ranges::copy(pulse, samples.begin() + at);
        const TestDataRecord test{.speed_index = speed};
        Channel channel{{}, test, samples};
        EXPECT_EQ(page_expand_title(channel, "\16"), text) << testing::PrintToString(pulse);
    }
}

using Measurements = ExamFixture;

SoloPhotoRecord channel_at(char letter, int sample_position, std::string_view titles = "") {
    return {.place = {letter, 10, 10}, .waveform = {0, sample_position, titles, titles}};
}

TEST_F(Measurements, AWaveformGivesItsReadingsToLaterFormulas) {
    TestDataRecord test = trace_of({10, 20, 300, 40, 50});
    test.view_start = 0;
    test.view_end = 3;
    test.marker_2 = 2;
    test.gain_index = 4;
    test.status_value = 3000;
    test.values[3] = 1200;
    test.capture_time = SIMULATED_START - 100;
    test.sample_count = 10;  // 6 samples of 150/592 s follow the cursor
    add(SoloVolumeRecord{.place = {'B'}, .settings = {.trace = {GAIN_KIND_MMHG}}}, test);
    // The time after the cursor is taken off the capture time: 6 * 150 / 592 is 1.52 s, so -100
    // becomes -101.52 and shows as -102. nb and nbv are marker_2 and the sample under it.
    show({"cb", "vb", "gb", "sb", "wb", "mb", "mbv", "nb", "nbv", "twb"});

    test.flags = TEST_SCALE_ALT;
    test.sample_count = 6;
    test.speed_index = 4;
    add(DopplerRecord{.place = {'C'}, .trace = {GAIN_KIND_HZ}, .waveform = {0, 8, "", "\t"}}, test);
    // A doppler waveform has no cuff or status reading, so cc and vc are -1 although the test
    // still holds 1200 and 3000.
    show({"cc", "vc", "gc", "sc", "twc"});
    EXPECT_EQ(build_strings(), (Strings{"1200", "3000", "1.5", "1", "3", "-1", "-1", "2", "300",
                                        "-102", "-1", "-1", "61", "25", "-100"}));
}

TEST_F(Measurements, WithoutTheExamsStartEveryTimeIsZero) {
    add(channel_at('A', 0), trace_of({1}));
    add(SoloCuffRecord{}, trace_of({1}));
    show({"twa", "tpa"});
    Bytes identity = station.read("C:\\DATA\\0.7");
    // The identity file becomes one byte longer, and the exam's start is then no more available
    // than after the file is removed below.
    identity.back() = 1;
    identity.push_back(0);
    station.write("C:\\DATA\\0.7", identity);
    EXPECT_EQ(build_strings(), (Strings{"0", "0"}));
    station.remove("C:\\DATA\\0.7");
    EXPECT_EQ(build_strings(), (Strings{"0", "0"}));
}

TEST_F(Measurements, WhatHasNoTestOrNoPlaceLeavesNoTrace) {
    TestDataRecord deleted = trace_of({1});
    deleted.flags = TEST_DELETED;
    add(channel_at('A', 0, "Title"), deleted);
    add(channel_at('A', 0, "Title"));
    add(SoloCuffRecord{.place = {'A', 10, 10}});
    // The cuff record above is the third record, so this replaces its test with a file too short
    // to be read as one.
    station.write_text("C:\\DATA\\3.7", std::string(12012, 'x'));
    // '@' and '[' are the neighbours of 'A' and 'Z', which shows up a range check that is off by
    // one.
    for (const char letter : {'@', '[', 'a', '\0'}) {
        add(channel_at(letter, 0, "Title"), trace_of({1}));
        add(PairCuffRecord{.place = {letter, 10, 10}}, trace_of({1}));
    }
    // Waveforms have places A to L, so M is just beyond them. Position 4 is no multiple of eight,
    // the number of samples that share a byte of marker bits, and 2960 is the end of the sample
    // area.
    add(channel_at('M', 0), trace_of({1}));
    for (const int position : {4, 2960}) add(channel_at('A', position), trace_of({1}));
    show({"wa", "pa", "p"});

    // p has to stay pi: a pressure at the place '\0' could otherwise be stored under that bare
    // name.
    EXPECT_EQ(build_strings(), (Strings{"-1", "-1", "3.14159"}));
    EXPECT_EQ(station.read_text(REPORT).substr(245, 4851 - 245), std::string(4851 - 245, '\0'));
}

TEST_F(Measurements, SamplesAndTitlesStopAtTheEndOfTheirAreas) {
    TestDataRecord test = trace_of(std::vector(2960, 256));
    test.view_start = -30000;
    test.view_end = test.marker_1 = 30000;
    for (char letter = 'A'; letter < 'H'; ++letter) {
        // From 2952 there is room for 8 of 2960 samples. Two titles take 2 * 72 bytes of the
        // 800-byte pool: five channels use 720, F's first title makes it 792, and its second keeps
        // 7 letters and the NUL.
        add(channel_at(letter, 2952, std::string(71, letter)), test);
    }
    const ReportHeader header = build();
    EXPECT_EQ(header.channels[0].sample_count, 8);
    EXPECT_EQ(header.marker_bits[369], 0xFF);
    // These are the starts of the areas, which a wrapped or unlimited index would hit;
    // value_labels comes directly after the marker bits.
    EXPECT_EQ(header.marker_bits[0] | header.sample_bytes[0] | header.value_labels[0].x, 0);
    EXPECT_STREQ(&header.label_pool.at(header.channels[5].title_2), "FFFFFFF");
    EXPECT_STREQ(&header.label_pool.at(header.channels[6].title_2), "");
}

TEST_F(Measurements, APressureShowsWhatTheOperatorEnteredOrElseTheCursor) {
    const auto pressure = [](int mmhg, const char* entered) {
        TestDataRecord test = result_of("12:34", SIMULATED_START + 9);
        test.flags = TEST_DELETED;  // makes no difference
        test.values[0] = mmhg;
        test.samples[0] = 300;
        test.marker_2 = 0;
        test.output_text = Text<5>::unterminated(entered);
        return test;
    };
    // This has to come before C's record, whose entered NONE is evaluated as a formula: pc becomes
    // 4, while the label keeps the text.
    add(FormulaRecord{.formula_1 = "none = 4"});
    add(SoloCuffRecord{.place = {'A'}, .value_style = CAPTURE_TIME_IS_RESULT}, pressure(128, ""));
    add(SoloCuffRecord{.place = {'B'}}, pressure(1000, ""));
    add(PairCuffRecord{.place = {'C'}}, pressure(128, "NONE"));
    add(PairCuffRecord{.place = {'D'}, .value_style = CAPTURE_TIME_IS_RESULT}, pressure(7, ""));
    add(PairCuffRecord{.place = {'Z'}}, pressure(128, "12345"));
    show({"pa", "pb", "pc", "pd", "pz", "tpz", "pna", "pnc", "pncv", "pmcv"});

    // A and D have the same style, but only the pair record D takes the 12 of the result 12:34; A
    // keeps the cursor's 128. The 1000 of B is too large, which gives 0 and the label ***.
    EXPECT_EQ(build_strings(),
              (Strings{"128", "0", "4", "12", "12345", "9", "-1", "0", "300", "-1"}));
    const auto labels = build().value_labels;
    Strings shown;
    // The letters number the sites, from A as 0 to Z as 25. A label has room for four characters,
    // so 12345 is cut there but not in pz.
    for (const int site : {0, 1, 2, 3, 25}) shown.emplace_back(labels[site].text.view());
    EXPECT_EQ(shown, (Strings{"128", "***", "NONE", "7", "1234"}));
}

}  // namespace
