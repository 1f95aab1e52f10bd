// What all seven study programs have to do alike, since they share the study kit.

#include <optional>
#include <vector>

#include "acquire/study.h"
#include "common/link/commands.h"
#include "common/link/sides.h"

using testing::IsEmpty;

namespace {

// A command as the module receives it, with its parameter byte when it takes one.
struct Sent {
    int command;
    // Zero is a real parameter and is written as "00", so its absence needs a state of its own.
    std::optional<int> parameter;
};
using Commands = std::vector<Sent>;

// The commands' bytes as `sent_by` writes them: "00 2c cc 01".
std::string spelled(std::initializer_list<Commands> parts) {
    std::string text;
    for (const Commands& part : parts) {
        for (const Sent& each : part) {
            // Checks the tables below against the command codes themselves: a parameter that is
            // forgotten, or given to a command that takes none, fails here and not as a puzzling
            // difference in the bytes.
            EXPECT_EQ((each.command & LINK_HAS_PARAMETER) != 0, each.parameter.has_value())
                << each.command;
            text += text_printf(text.empty() ? "%02x" : " %02x", each.command);
            // The mask keeps a negative parameter to its low byte: -1 is written as "ff" and not
            // as eight digits.
            if (each.parameter) text += text_printf(" %02x", *each.parameter & 0xFF);
        }
    }
    return text;
}

// The pressure transducers' zero and span, as the test's setup record has them.
constexpr BySide<int> BP_OFFSET = {1, 3};
// The two zeros and two spans are four different numbers, so a swapped side or a span sent as a
// zero changes the expected bytes.
constexpr BySide<int> BP_SPAN = {2, 4};
// The refill program limits the cuffs to this, whatever its record says.
constexpr int REFILL_LIMIT_MMHG = 200;

// These constants and the tables after them are built at start-up in the order in which they
// stand. Whatever a table uses has to be defined above it, or it would be copied while still
// empty.
const Sent STOP = {LINK_CMD_STOP};
// One byte carries the nibble for both sides: 2 * 16 + 2 is 0x22.
const Sent NIBBLES = {LINK_CMD_NIBBLE_PAIR, TRACE.nibble * 16 + TRACE.nibble};
const Sent VOLUME_OFF = {LINK_CMD_VOLUME_OFF};
const Sent SPEED = {LINK_CMD_SPEED_0 + TRACE.speed};
const Sent RIGHT_ZERO = {LINK_CMD_R_ZERO, BP_OFFSET.right};
const Sent RIGHT_SPAN = {LINK_CMD_R_SPAN, BP_SPAN.right};
const Sent LEFT_ZERO = {LINK_CMD_L_ZERO, BP_OFFSET.left};
const Sent LEFT_SPAN = {LINK_CMD_L_SPAN, BP_SPAN.left};
const Sent RIGHT_GAIN = {LINK_CMD_R_GAIN_0 + TRACE.gain};
const Sent LEFT_GAIN = {LINK_CMD_L_GAIN_0 + TRACE.gain};
const Sent RIGHT_BASELINE = {LINK_CMD_R_BASELINE, TRACE.baseline};
const Sent LEFT_BASELINE = {LINK_CMD_L_BASELINE, TRACE.baseline};

// The two cuff records have the same limit of 200 as VOLUME, so their cases can use this list too.
// A different limit in one of them would need a list of its own.
const Commands LIMITS = {{LINK_CMD_R_LIMIT, VOLUME.pressure_limit},
                         {LINK_CMD_L_LIMIT, VOLUME.pressure_limit}};
const Commands TRACES = {RIGHT_GAIN, RIGHT_BASELINE, LEFT_GAIN, LEFT_BASELINE};
// The same four commands as in TRACES, but with both gains ahead of both baselines. The comparison
// is byte for byte, so the order counts.
const Commands CUFF_TRACES = {RIGHT_GAIN, LEFT_GAIN, RIGHT_BASELINE, LEFT_BASELINE};
const Commands PPG_CHANNELS = {{LINK_CMD_R_SEL_PPG}, {LINK_CMD_L_SEL_PPG}};

// clang-format off
const Commands PULSE_VOLUME_CHANNELS = {
    {LINK_CMD_R_SEL_PULSE}, RIGHT_ZERO, RIGHT_SPAN, {LINK_CMD_R_SET_23},
    {LINK_CMD_R_TARGET, VOLUME.target_mmhg}, {LINK_CMD_R_SET_21}, {LINK_CMD_R_SET_17},
    {LINK_CMD_L_SEL_PULSE}, LEFT_ZERO, LEFT_SPAN, {LINK_CMD_L_SET_23},
    {LINK_CMD_L_TARGET, VOLUME.target_mmhg}, {LINK_CMD_L_SET_21}, {LINK_CMD_L_SET_17}};
// clang-format on

struct Case {
    const char* program;
    // The solo and refill records name this code themselves, while the pair records in the
    // fixture's header set none. For those, the number here is what the program has to file by
    // itself.
    int probe_code;
    std::string set_up;  // up to the speed command
};

// clang-format off
const Case CASES[] = {
    {"PAIRVOL", 9, spelled({{STOP}, PULSE_VOLUME_CHANNELS, LIMITS, {NIBBLES}, TRACES,
                            {VOLUME_OFF, SPEED}})},
    {"PAIRPHOT", 5, spelled({{STOP}, PPG_CHANNELS, {NIBBLES}, TRACES, {VOLUME_OFF, SPEED}})},
    {"PAIRCUFF", 5, spelled({{STOP, RIGHT_ZERO, RIGHT_SPAN, {LINK_CMD_R_SET_23},
                              {LINK_CMD_R_SET_20}, LEFT_ZERO, LEFT_SPAN, {LINK_CMD_L_SET_23},
                              {LINK_CMD_L_SET_20}},
                             LIMITS, {NIBBLES, {LINK_CMD_51}}, CUFF_TRACES,
                             {{LINK_CMD_R_SEL_PPG}, {LINK_CMD_R_SET_18},
                              {LINK_CMD_L_SEL_PPG}, {LINK_CMD_L_SET_18}, VOLUME_OFF, SPEED}})},
    {"SOLOCUFF", 5, spelled({{STOP, {LINK_CMD_R_SEL_PPG}, RIGHT_ZERO, RIGHT_SPAN,
                              {LINK_CMD_R_SET_23}, {LINK_CMD_R_SET_20}, {LINK_CMD_R_SET_17},
                              {LINK_CMD_L_SEL_PPG}, LEFT_ZERO, LEFT_SPAN,
                              {LINK_CMD_L_SET_23}, {LINK_CMD_L_SET_20}, {LINK_CMD_L_SET_17}},
                             LIMITS, {{LINK_CMD_51}},
                             {{LINK_CMD_R_SEL_PPG}, VOLUME_OFF, {LINK_CMD_R_SET_18}}, CUFF_TRACES,
                             {NIBBLES, {LINK_CMD_R_SEL_PPG}, VOLUME_OFF, {LINK_CMD_R_SET_18},
                              SPEED}})},
    {"SOLOVOL", 10, spelled({{STOP}, PULSE_VOLUME_CHANNELS, LIMITS, {NIBBLES, VOLUME_OFF}, TRACES,
                             {SPEED}})},
    {"SOLOPHOT", 6, spelled({{STOP}, PPG_CHANNELS, {NIBBLES, VOLUME_OFF}, TRACES, {SPEED}})},
    {"REFILL", 12, spelled({{STOP,
                             {LINK_CMD_R_GAIN_0 + REFILL.trace.gain},
                             {LINK_CMD_R_BASELINE, REFILL.trace.baseline},
                             {LINK_CMD_L_GAIN_0 + REFILL.trace.gain},
                             {LINK_CMD_L_BASELINE, REFILL.trace.baseline}, NIBBLES,
                             {LINK_CMD_R_SET_17}, {LINK_CMD_R_SEL_REFILL}, RIGHT_ZERO, RIGHT_SPAN,
                             {LINK_CMD_R_SET_23}, {LINK_CMD_R_TARGET, REFILL.target_mmhg},
                             {LINK_CMD_R_SET_21},
                             {LINK_CMD_L_SET_17}, {LINK_CMD_L_SEL_REFILL},
                             {LINK_CMD_L_SET_14},  // for probe 12, the left one
                             LEFT_ZERO, LEFT_SPAN,
                             {LINK_CMD_L_SET_23}, {LINK_CMD_L_TARGET, REFILL.target_mmhg},
                             {LINK_CMD_L_SET_21},
                             {LINK_CMD_R_LIMIT, REFILL_LIMIT_MMHG},
                             {LINK_CMD_L_LIMIT, REFILL_LIMIT_MMHG}, VOLUME_OFF,
                             {LINK_CMD_SPEED_0 + REFILL.trace.speed}}})},
};
// clang-format on

void PrintTo(const Case& each, std::ostream* out) {
    *out << each.program;
}

class EveryProgram : public Study, public testing::WithParamInterface<Case> {
protected:
    // The records are of different types, so each name needs its own call of the template. A new
    // case needs a line here as well: without one, `program` stays empty and no protocol is
    // written.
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

    void file_page(const TestDataRecord& test) {
        // A pair's page is two records, right and left, so this files 1 and 2 for a pair and only
        // 1 for a single test.
        for (int record = 1; record <= step; ++record) file(record, test);
    }

    // The exit code tells how the run ended and the result word holds a record number, so the two
    // are compared together.
    static auto ending(const Outcome& outcome) {
        return std::pair(outcome.exit_code, outcome.result_word());
    }
};

// The names come from PrintTo above by way of the printed case. GoogleTest wants them unique and
// made of letters and digits, which holds for the program names.
INSTANTIATE_TEST_SUITE_P(, EveryProgram, testing::ValuesIn(CASES),
                         testing::PrintToStringParamName());

TEST_P(EveryProgram, SetsUpRecordsFilesAndLoadsAgain) {
    change_setup([](SetupBlock& setup) {
        setup.right_bp_offset = BP_OFFSET.right;
        setup.right_bp_span = BP_SPAN.right;
        setup.left_bp_offset = BP_OFFSET.left;
        setup.left_bp_span = BP_SPAN.left;
    });
    const Outcome outcome =
        take("wait 2000; screenshot live; key space; screenshot review; key f1");
    // The whole traffic of the run is compared: the set-up, then a single STOP for the capture.
    // Any further command in the live screen or the review would fail this.
    EXPECT_EQ(sent_by(outcome, program), GetParam().set_up + " " + spelled({{STOP}}));
    EXPECT_EQ(ending(outcome), std::pair(12, 1));
    EXPECT_TRUE(screen("live").shows("CAPTURE"));

    const TestDataRecord test = filed(1);
    const bool refill = program == "REFILL";
    EXPECT_EQ(test.study_file.view(), "00000012.sty");
    EXPECT_EQ(test.probe_code, GetParam().probe_code);
    EXPECT_NEAR(test.sample_count, refill ? 40 : 198, 8);
    EXPECT_EQ(test.view_end, test.sample_count - 1);
    // The view is one chart wide and ends at the last sample, so a short recording gives it a
    // negative start: 198 samples put the end at 197 and the start at 197 - 296 = -99.
    EXPECT_EQ(test.view_start, test.view_end - (refill ? 592 : 296));
    EXPECT_NEAR(test.capture_time, SIMULATED_START + 3, 2);

    const Bytes before = read("C:\\DATA\\1.7");
    // The second run finds the test on the drive and opens in its review. The same picture shows
    // that everything drawn was filed, and the same bytes show that looking changes nothing.
    EXPECT_EQ(ending(take("screenshot again; key esc")), std::pair(1, 1));
    EXPECT_TRUE(screen("again") == screen("review"));
    EXPECT_TRUE(read("C:\\DATA\\1.7") == before);
}

TEST_P(EveryProgram, EndsWithTheCodeAndTheRecordForTheExamManager) {
    // The protocol has two pages, so the second key leads past the last one and the word names the
    // record after it: 5 for a pair, 3 for a single test.
    EXPECT_EQ(ending(take("key pgdn; key pgdn")), std::pair(2, 1 + 2 * step));
    // Paging back from the first page gives the record one step before it, which is -1 for a pair
    // and 0 for a single test.
    EXPECT_EQ(ending(take("key pgdn; key pgup; key pgup")), std::pair(3, 1 - step));
    EXPECT_EQ(ending(take("key pgdn; key esc")), std::pair(1, 1 + step));
    EXPECT_THAT(data_files(), IsEmpty());
    EXPECT_EQ(run_resident({program, "12", "7", "1", "2"}).exit_code, 4);
    // Only protocol 12 has been written to the drive.
    EXPECT_EQ(run_resident({program, "13", "7", "1", "2", "1"}).exit_code, 4);
    // The protocol has 2 * step records, 4 or 2, so a count of 8 doesn't agree with it.
    EXPECT_EQ(run_resident({program, "12", "7", "1", "8", "1"}).exit_code, 4);
    const std::string count = std::to_string(2 * step);
    // The count is right here but the first record lies one past it, as with record 5 of 4. The
    // word still gives that record back.
    EXPECT_EQ(ending(run_resident({program, "12", "7", "1", count, std::to_string(1 + 2 * step)})),
              std::pair(4, 1 + 2 * step));
}

TEST_P(EveryProgram, StaysInTheReviewUntilTheTestIsSaved) {
    const auto fails_once = [failed = false](FileOperation operation, std::string_view) mutable {
        // Reads don't use up the failure, because the exchange runs only for a write. It returns
        // the old value, so the first write fails and later ones pass.
        return operation == FileOperation::write && !std::exchange(failed, true);
    };
    file_fault = fails_once;
    // The run ends on the second page with the first page's files in place, so the program has
    // moved on only after a save that worked.
    EXPECT_EQ(ending(take("key space; key space; screenshot error; key space; key space; key esc")),
              std::pair(1, 1 + step));
    EXPECT_TRUE(screen("error").shows("Error saving test."));
    ASSERT_EQ(std::ssize(data_files()), step);

    const Bytes before = read("C:\\DATA\\1.7");
    EXPECT_EQ(ending(take("key left; key esc; key space")), std::pair(1, 1));
    EXPECT_TRUE(read("C:\\DATA\\1.7") == before);
}

TEST_P(EveryProgram, LosesNoTestToAReadErrorOrAStopInTheReview) {
    file_page(ramp_test());
    // Nothing in this script leaves the review, so the box has to stop the run. The files are
    // counted after the next run, and that count covers both.
    EXPECT_EQ(take("wait 1").exit_code, BOX_EXIT_TIMED_OUT);
    // For a pair this is the left record, 2.7, so the fault strikes the second half of the page.
    file_fault = fail_every(FileOperation::read, std::to_string(step) + ".7");
    EXPECT_EQ(ending(take("key esc")), std::pair(4, 1));
    EXPECT_EQ(std::ssize(data_files()), step);
}

TEST_P(EveryProgram, SelectsTheCuffsOnlyWhileLive) {
    watch_cuff_selector();
    const std::vector<int> never_live = {0};  // the shell's, at its start
    // The selector gets 0x2A as 42 * 65 = 2730, the code twice over in 12 bits; a word whose
    // halves differ would be listed as a negative number. The list is emptied at each reading, so
    // every check below covers the run just before it.
    const std::vector<int> live_once = {0, CUFF_CODE, 0};

    take("wait 2000; key space; key f1");
    EXPECT_EQ(cuff_codes(), live_once) << "captured and viewed";
    take("key esc");
    EXPECT_EQ(cuff_codes(), never_live) << "a filed test, left from its review";
    take("key del; key esc");
    EXPECT_EQ(cuff_codes(), live_once) << "done over, and left from the live screen";
    // The do-over has discarded the single test, and the read fault needs a file to strike, so the
    // page is filed again.
    file_page(ramp_test());
    file_fault = fail_every(FileOperation::read, std::to_string(step) + ".7");
    EXPECT_EQ(ending(take("key esc")), std::pair(4, 1));
    EXPECT_EQ(cuff_codes(), never_live) << "a test that can't be read";
}

TEST_P(EveryProgram, RenameMovesASingleTestAndCopiesAPair) {
    file_page(ramp_test(1000));
    EXPECT_EQ(ending(take("key end; key down; key down; screenshot rename; key space; key f1")),
              std::pair(12, 1 + step));
    EXPECT_TRUE(screen("rename").shows("Calf"));
    // The end of 1000 differs from the 2959 that a full recording has by default, and so marks
    // this as the renamed test. For a pair it is record 3, for a single test record 2.
    EXPECT_EQ(filed(1 + step).view_end, 1000);
    EXPECT_EQ(exists("C:\\DATA\\1.7"), step == 2);
}

TEST_P(EveryProgram, SurvivesWildNumbersInAFiledTest) {
    TestDataRecord test = blank_test(PROTOCOL);
    test.view_start = -30000;
    // The view would be 30000 - (-30000) = 60000 samples wide, more than a signed 16-bit number
    // holds. Only the regular exit is checked, not what the screen shows for such numbers.
    test.view_end = test.marker_1 = test.gain_index = test.baseline = 30000;
    test.marker_2 = test.speed_index = -30000;
    file_page(test);
    EXPECT_EQ(take("key down; key up; key left; key del; key up; key space; key esc").exit_code, 1);
}

TEST_F(Study, DoOverDeletesASingleTest) {
    use("SOLOPHOT", SOLO_PHOTO);
    file(1, ramp_test());
    // The first esc only leaves the choice that the keys before it opened. After the del nothing
    // new is captured, so no file may remain.
    take("key end; key down; key esc; key del; key esc");
    EXPECT_THAT(data_files(), IsEmpty());
}

TEST_F(Study, RecordsThatAreNoPairEndTheRun) {
    use("PAIRPHOT", PAIR_PHOTO);
    EXPECT_EQ(run_resident({program, "12", "7", "1", "3", "1"}).exit_code, 4);
    // Record 2 is the left half of the first pair. A run that starts there ends with 1 and gives
    // the same record back, while the odd count above ends with 4.
    const Outcome outcome = run_resident({program, "12", "7", "2", "2", "2"});
    EXPECT_EQ(outcome.exit_code, 1);
    EXPECT_EQ(outcome.result_word(), 2);
}

}  // namespace
