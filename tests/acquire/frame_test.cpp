// What all seven study programs have to do alike.

#include "acquire/study.h"

using testing::IsEmpty;

namespace {

// What differs between the programs in the shared tests; each test below runs once for every
// entry.
struct Case {
    const char* program;
    int probe_code;
    const char* set_up;  // up to the speed command
};

const Case CASES[] = {
    {"PAIRVOL", 9,
     "00 2c cc 01 cd 02 36 b7 41 34 30 13 ce 03 cf 04 1d 9e 41 1b 17 c2 c8 c3 c8 "
     "d0 22 23 b2 50 0a 99 50 44 4b"},
    {"PAIRPHOT", 5, "00 2a 11 d0 22 23 b2 50 0a 99 50 44 4b"},
    {"PAIRCUFF", 5,
     "00 cc 01 cd 02 36 33 ce 03 cf 04 1d 1a c2 c8 c3 c8 d0 22 51 "
     "23 0a b2 50 99 50 2a 31 11 18 44 4b"},
    {"SOLOCUFF", 5,
     "00 2a cc 01 cd 02 36 33 30 11 ce 03 cf 04 1d 1a 17 c2 c8 c3 c8 51 "
     "2a 44 31 23 0a b2 50 99 50 d0 22 2a 44 31 4b"},
    {"SOLOVOL", 10,
     "00 2c cc 01 cd 02 36 b7 41 34 30 13 ce 03 cf 04 1d 9e 41 1b 17 c2 c8 c3 c8 "
     "d0 22 44 23 b2 50 0a 99 50 4b"},
    {"SOLOPHOT", 6, "00 2a 11 d0 22 44 23 b2 50 0a 99 50 4b"},
    {"REFILL", 12,
     "00 24 b2 be 0b 99 be d0 22 30 2b cc 01 cd 02 36 b7 32 34 "
     "17 12 14 ce 03 cf 04 1d 9e 32 1b c2 c8 c3 c8 44 49"},
};

// PrintToStringParamName takes the test's name from here, so it has to be letters and digits
// alone.
void PrintTo(const Case& each, std::ostream* out) {
    *out << each.program;
}

class EveryProgram : public Study, public testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        const std::string name = GetParam().program;
        if (name == "PAIRVOL") use(name, PAIR_VOLUME);
        if (name == "PAIRPHOT") use(name, PAIR_PHOTO);
        if (name == "PAIRCUFF") use(name, PAIR_CUFF);
        if (name == "SOLOCUFF") use(name, SOLO_CUFF);
        if (name == "SOLOVOL") use(name, SOLO_VOLUME);
        if (name == "SOLOPHOT") use(name, SOLO_PHOTO);
        if (name == "REFILL") use(name, REFILL);
    }

    // Files the same test under each record of the first page: record 1 for a single, records 1
    // and 2 for a pair.
    void file_page(const TestDataRecord& test) {
        for (int record = 1; record <= step; ++record) file(record, test);
    }

    // The exit code tells how the run ended and the result word which record it ended on; the
    // tests compare them together.
    static auto ending(const Outcome& outcome) {
        return std::pair(outcome.exit_code, outcome.result_word());
    }
};

INSTANTIATE_TEST_SUITE_P(, EveryProgram, testing::ValuesIn(CASES),
                         testing::PrintToStringParamName());

// Goes through a whole capture, then opens the filed test again. The four set-up values differ
// from one another so that a swap would show in the bytes: cc 01 cd 02 for the right side and ce
// 03 cf 04 for the left.
TEST_P(EveryProgram, SetsUpRecordsFilesAndLoadsAgain) {
    change_setup([](SetupBlock& setup) {
        setup.right_bp_offset = 1;
        setup.right_bp_span = 2;
        setup.left_bp_offset = 3;
        setup.left_bp_span = 4;
    });
    const Outcome outcome =
        take("wait 2000; screenshot live; key space; screenshot review; key f1");
    EXPECT_EQ(sent_by(outcome, program), GetParam().set_up + std::string(" 00"));
    EXPECT_EQ(ending(outcome), std::pair(12, 1));
    EXPECT_TRUE(screen("live").shows("CAPTURE"));

    const TestDataRecord test = filed(1);
    const bool refill = program == "REFILL";
    EXPECT_EQ(test.study_file.view(), "00000012.sty");
    EXPECT_EQ(test.probe_code, GetParam().probe_code);
    // Two seconds of samples: about 99 a second, or about 20 a second in REFILL.
    EXPECT_NEAR(test.sample_count, refill ? 40 : 198, 8);
    EXPECT_EQ(test.view_end, test.sample_count - 1);
    // The view is a full chart wide even when the capture is shorter, so its start goes below
    // zero: 198 samples end at 197 and start at -99.
    EXPECT_EQ(test.view_start, test.view_end - (refill ? 592 : 296));
    EXPECT_NEAR(test.capture_time, SIMULATED_START + 3, 2);

    // Opening a filed test and leaving it with esc mustn't write to it, not even the same values
    // in another form.
    const Bytes before = read("C:\\DATA\\1.7");
    EXPECT_EQ(ending(take("screenshot again; key esc")), std::pair(1, 1));
    EXPECT_TRUE(screen("again") == screen("review"));
    EXPECT_TRUE(read("C:\\DATA\\1.7") == before);
}

// Exit code 2 is for paging past the last record, 3 for paging before the first, 1 for esc and 4
// for a run that can't be started. The result word goes one page beyond the end that was passed:
// from record 1 of two pages, a pair ends at 5 or at -1, a single at 3 or at 0.
TEST_P(EveryProgram, EndsWithTheCodeAndTheRecordForTheExamManager) {
    EXPECT_EQ(ending(take("key pgdn; key pgdn")), std::pair(2, 1 + 2 * step));
    EXPECT_EQ(ending(take("key pgdn; key pgup; key pgup")), std::pair(3, 1 - step));
    EXPECT_EQ(ending(take("key pgdn; key esc")), std::pair(1, 1 + step));
    EXPECT_THAT(data_files(), IsEmpty());
    EXPECT_EQ(run_resident({program, "12", "7", "1", "2"}).exit_code, 4);
    EXPECT_EQ(run_resident({program, "13", "7", "1", "2", "1"}).exit_code, 4);
    EXPECT_EQ(run_resident({program, "12", "7", "1", "8", "1"}).exit_code, 4);
    // A start just past the two pages, at 5 of 4 for a pair, ends at once and hands the same
    // record back.
    const std::string count = std::to_string(2 * step);
    EXPECT_EQ(ending(run_resident({program, "12", "7", "1", count, std::to_string(1 + 2 * step)})),
              std::pair(4, 1 + 2 * step));
}

TEST_P(EveryProgram, StaysInTheReviewUntilTheTestIsSaved) {
    // The exchange is reached for writes alone, so a read doesn't use up the one failure.
    const auto fails_once = [failed = false](FileOperation operation, std::string_view) mutable {
        return operation == FileOperation::write && !std::exchange(failed, true);
    };
    file_fault = fails_once;
    // The first save fails and shows its message, and a later one succeeds. The result word has
    // moved on one page, and one file for each record of the page is there.
    EXPECT_EQ(ending(take("key space; key space; screenshot error; key space; key space; key esc")),
              std::pair(1, 1 + step));
    EXPECT_TRUE(screen("error").shows("Error saving test."));
    ASSERT_EQ(std::ssize(data_files()), step);

    const Bytes before = read("C:\\DATA\\1.7");
    EXPECT_EQ(ending(take("key left; key esc; key space")), std::pair(1, 1));
    EXPECT_TRUE(read("C:\\DATA\\1.7") == before);
}

// The first run is cut off while the review is open. The second fails to read the page's last
// record, which for a pair means that the first side has already loaded. Neither may cost a file.
TEST_P(EveryProgram, LosesNoTestToAReadErrorOrAStopInTheReview) {
    file_page(ramp_test());
    EXPECT_EQ(take("wait 1").exit_code, BOX_EXIT_TIMED_OUT);
    file_fault = fail_every(FileOperation::read, std::to_string(step) + ".7");
    EXPECT_EQ(ending(take("key esc")), std::pair(4, 1));
    EXPECT_EQ(std::ssize(data_files()), step);
}

// Each run's list starts with the shell's 0. A live screen adds the cuffs' code and then a 0 when
// it ends, and a review adds nothing. The runs build on one another: the second opens the test
// that the first has filed, and the page is filed afresh before the read error.
TEST_P(EveryProgram, SelectsTheCuffsOnlyWhileLive) {
    watch_cuff_selector();
    const std::vector<int> never_live = {0};  // the shell's, at its start
    const std::vector<int> live_once = {0, CUFF_CODE, 0};

    take("wait 2000; key space; key f1");
    EXPECT_EQ(cuff_codes(), live_once) << "captured and viewed";
    take("key esc");
    EXPECT_EQ(cuff_codes(), never_live) << "a filed test, left from its review";
    take("key del; key esc");
    EXPECT_EQ(cuff_codes(), live_once) << "done over, and left from the live screen";
    file_page(ramp_test());
    file_fault = fail_every(FileOperation::read, std::to_string(step) + ".7");
    EXPECT_EQ(ending(take("key esc")), std::pair(4, 1));
    EXPECT_EQ(cuff_codes(), never_live) << "a test that can't be read";
}

// Both kinds end up one page further on, at record 1 + step. For a single, 1.7 is gone afterwards;
// for a pair it stays, beside the copy in record 3.
TEST_P(EveryProgram, RenameMovesASingleTestAndCopiesAPair) {
    file_page(ramp_test(1000));
    EXPECT_EQ(ending(take("key end; key down; key down; screenshot rename; key space; key f1")),
              std::pair(12, 1 + step));
    EXPECT_TRUE(screen("rename").shows("Calf"));
    EXPECT_EQ(filed(1 + step).view_end, 1000);
    EXPECT_EQ(exists("C:\\DATA\\1.7"), step == 2);
}

// These values lie far outside any sample, table or chart. Exit code 1 shows that the keys were
// still worked through to the esc, and that nothing ended the run early.
TEST_P(EveryProgram, SurvivesWildNumbersInAFiledTest) {
    TestDataRecord test = blank_test(PROTOCOL);
    test.view_start = -30000;
    test.view_end = test.marker_1 = test.gain_index = test.baseline = 30000;
    test.marker_2 = test.speed_index = -30000;
    file_page(test);
    EXPECT_EQ(take("key down; key up; key left; key del; key up; key space; key esc").exit_code, 1);
}

// The live screen that follows the do-over is left without a capture, so nothing takes the old
// test's place.
TEST_F(Study, DoOverDeletesASingleTest) {
    use("SOLOPHOT", SOLO_PHOTO);
    file(1, ramp_test());
    take("key end; key down; key esc; key del; key esc");
    EXPECT_THAT(data_files(), IsEmpty());
}

// Three records can't be split into pairs and end with 4. A run given record 2 ends with 1, as
// after esc, and hands record 2 back.
TEST_F(Study, RecordsThatAreNoPairEndTheRun) {
    use("PAIRPHOT", PAIR_PHOTO);
    EXPECT_EQ(run_resident({program, "12", "7", "1", "3", "1"}).exit_code, 4);
    const Outcome outcome = run_resident({program, "12", "7", "2", "2", "2"});
    EXPECT_EQ(outcome.exit_code, 1);
    EXPECT_EQ(outcome.result_word(), 2);
}

}  // namespace
