// What is particular to each program.

#include "acquire/frame/cuff_control.h"
#include "acquire/study.h"
#include "common/link/packet_reader.h"
#include "platform/clock.h"
#include "shell/fake_line.h"

using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// The cuff pressure at the first beat after the cuff was at its fullest.
int pressure_at_first_beat(const TestDataRecord& test) {
    // max_element gives the first of equal values, so a cuff held at its fullest is searched from
    // the moment it got there. A beat is a sample at least 10 above the baseline.
    const auto fullest =
        std::max_element(test.values.begin(), test.values.begin() + test.sample_count);
    int index = fullest - test.values.begin();
    while (index < test.sample_count && test.samples[index] < test.baseline + 10) ++index;
    return test.value_at(index);
}

// The two sides are simulated with different systolic pressures, 128 and 116, so a program that
// mixed up its channels would fail here. The output text has to be the pressure at the view's end.
TEST_F(Study, PressureProgramsSeeThePulseReturnAtTheSystolicPressure) {
    use("PAIRCUFF", PAIR_CUFF);
    EXPECT_THAT(bytes_sent("key ins; wait 3000; key del; wait 5000; touch 100 100; wait 3500; "
                           "screenshot live; key space; screenshot review; key esc"),
                EndsWith("4b b7 a0 5a 9e a0 54 b7 8c 5b 9e 8c 55 5e 00"));
    EXPECT_NEAR(pressure_at_first_beat(filed(1)), 128, 3);
    EXPECT_NEAR(pressure_at_first_beat(filed(2)), 116, 3);
    EXPECT_EQ(filed(2).output_text.view(), std::to_string(filed(2).value_at(filed(2).view_end)));

    // Without this the single program would open the pair's first test for review and not go live.
    remove("C:\\DATA\\1.7");
    use("SOLOCUFF", SOLO_CUFF);
    take(
        "key ins; wait 3000; key del; wait 5500; screenshot solo; key space; key f9; "
        "screenshot output; key home; type >250; key enter; key esc");
    EXPECT_NEAR(pressure_at_first_beat(filed(1)), 128, 3);
    // The output is kept as text, so a typed entry that is no plain number survives.
    EXPECT_EQ(filed(1).output_text.view(), ">250");
}

// The target is 65 mmHg, sent as 9e 41 in the program's set-up. Finding 65 already at sample 0
// shows that the trace was started again once the cuffs were full, and that the climb wasn't kept.
// The status and the capture time have to be in both records, not just in the first.
TEST_F(Study, AVolumePairRestartsWhenItsCuffsAreFullAndStampsBothSides) {
    use("PAIRVOL", PAIR_VOLUME);
    take("key ins; wait 4000; screenshot live; key plus; key space; screenshot review; key esc");
    for (const int record : {1, 2}) {
        EXPECT_EQ(filed(record).value_at(0), 65);
        EXPECT_EQ(filed(record).status_value, 208);
        EXPECT_GT(filed(record).capture_time, SIMULATED_START);
    }
    EXPECT_EQ(screen("live").at(21 * 8 + 8, 219 + 8), LIGHT_GREEN);
}

// The left record differs from the right one, so the bytes show which side each setting came from.
// The alternate target of 40 mmHg goes out as 9e 28, and the nibble 7 turns the usual d0 22 into
// d0 72.
TEST_F(Study, ButtonsSendTheirCommandsToTheChosenChannels) {
    PairVolumeRecord left = PAIR_VOLUME;
    left.settings.trace.gain_flags = CONTROL_LOCKED;
    left.settings.inflate_mode = InflateMode::alternate_target;
    left.settings.alternate_target_mmhg = 40;
    left.settings.trace.nibble = 7;
    use("PAIRVOL", PAIR_VOLUME, left);
    const std::string sent = bytes_sent(
        "key up; key plus; key plus; key left; key f10; key home; "
        "key f10; key pgdn; key esc");
    EXPECT_THAT(sent, HasSubstr("1c 9e 28 1b"));
    EXPECT_THAT(sent, HasSubstr("4b 24 99 4f 3a 3b 44 00"));
    EXPECT_THAT(sent, EndsWith("d0 72 24 b2 50 0a 99 4f 44 4b 00"));  // carried to the next pair

    use("SOLOCUFF", SOLO_CUFF);
    EXPECT_THAT(bytes_sent("key down; key plus; key plus; key f1; key plus; key plus; key esc"),
                EndsWith("4b 22 09 11 44 18 2e 30 44 3a 2e 30 3a 2a 44 31 00"));
}

// A tap sends 5c and ends with 5d. Holding the key for 1000 ms repeats 5c 56 and still ends with
// one 5d 57. The stop has to come before the closing 00 even though esc follows right after the
// key.
TEST_F(Study, AManualInflateAlwaysGetsItsStop) {
    change_setup([](SetupBlock& setup) { setup.inflate_delay = 2; });
    PairVolumeRecord manual = PAIR_VOLUME;
    manual.settings.inflate_mode = InflateMode::manual;
    use("PAIRVOL", manual, PAIR_VOLUME);
    EXPECT_THAT(bytes_sent("key ins; key esc"), EndsWith("4b 5c 54 5d 00"));
    EXPECT_THAT(bytes_sent("key ins 1000; key esc"), EndsWith("5c 56 5c 56 5d 57 00"));

    // REFILL repeats its 56 while the key is held, and one 57 ends it.
    RefillRecord fast = REFILL;
    fast.trace.speed = 4;
    use("REFILL", fast);
    EXPECT_THAT(bytes_sent("wait 5000; key ins 2000; key esc"), EndsWith("56 56 57 00"));
}

// A script works one input at a time, so these events are handed over directly.
TEST_F(Study, AManualMoveOutlastsAChangeOfSideAndAnotherRelease) {
    // With a delay of 1 the first held event sends nothing yet. The second one starts the move
    // although the side has changed, and the release of the other button leaves it running. The
    // last two calls both could stop it, and 5f still goes out once.
    change_setup([](SetupBlock& setup) { setup.deflate_delay = 1; });
    const Outcome outcome = run_child("", [] {
        CuffControl cuffs;
        cuff_handle(cuffs, held(BTN_DEFLATE), SIDE_LEFT);  // still within the delay
        cuff_handle(cuffs, held(BTN_DEFLATE), SIDE_RIGHT);
        cuff_handle(cuffs, released(BTN_INFLATE), SIDE_LEFT);
        cuff_handle(cuffs, released(BTN_DEFLATE), SIDE_LEFT);
        cuff_stop_manual_moves(cuffs);
    });
    EXPECT_EQ(sent_by(outcome, "TEST"), "5e 5f");
}

// Record 1 is kept while record 2 is captured again. The samples are compared from index 0, so a
// kept trace filed in any rotated order would fail. Its view end shows that the scrolling was kept
// too: 1000 less 5.
TEST_F(Study, AKeptTraceStaysInOrderThroughDoOver) {
    use("PAIRPHOT", PAIR_PHOTO);
    file(1, ramp_test(1000));
    file(2, ramp_test(1000));
    take("key down; key del; screenshot kept; touch 600 50; key space; key esc");
    EXPECT_EQ(filed(1).view_end, 995);
    EXPECT_TRUE(std::ranges::equal(filed(1).samples, ramp_test().samples));
    EXPECT_LT(filed(2).sample_count, 100);

    // Here both sides are done over and the live screen is left with esc, so neither old test may
    // remain.
    take("key del; touch 250 50; touch 600 50; key esc");
    EXPECT_THAT(data_files(), IsEmpty());
}

// Deletes one side in each of two pairs, record 2 in the first and record 3 in the second, so that
// both positions are covered. A deleted side still gets its record, with *** where the pressure
// would be.
TEST_F(Study, ADeletedSideFilesNoPressure) {
    use("PAIRCUFF", PAIR_CUFF);
    take(
        "touch 100 100; key pgdn; touch 100 100; touch 50 50; key space; screenshot review; key "
        "esc");
    EXPECT_FALSE(filed(1).deleted());
    for (const int record : {2, 3}) {
        EXPECT_TRUE(filed(record).deleted());
        EXPECT_EQ(filed(record).output_text.view(), "***");
    }
}

// The probe code of 15 takes the place of the 5 that this program files by default.
TEST_F(Study, ADopplerLeavesOneSideLiveOnTheRightChannel) {
    use("PAIRCUFF", PAIR_CUFF);
    EXPECT_THAT(bytes_sent("touch 400 100; touch 600 150; touch 600 50; touch 100 100; "
                           "touch 600 50; key space; key esc"),
                EndsWith("4b 58 5e 2e 30 58 00"));
    EXPECT_EQ(filed(2).probe_code, 15);
}

// The view ends at sample 1000 and is 296 wide, so the first column is sample 705. The charts
// begin at x = 8 and x = 336: a touch at 107 is 99 columns in, on sample 804, and one at 385 is 49
// columns in, on sample 754.
TEST_F(Study, MarksGoWhereEachChartIsTouchedAndGiveTheTime) {
    PairCuffRecord timed = PAIR_CUFF;
    timed.value_style = CAPTURE_MARKS | CAPTURE_TIME_IS_RESULT;
    use("PAIRCUFF", timed);
    file(1, ramp_test(1000));
    file(2, ramp_test(1000));
    take(
        "key ins; touch 107 100; touch 385 100; key ins; key left; key down; screenshot marks; key "
        "esc");
    EXPECT_EQ(filed(1).marker_1, 704 + 100);
    EXPECT_EQ(filed(2).marker_1, 704 + 50);
    EXPECT_EQ(filed(1).marker_2, 995);
    EXPECT_EQ(filed(1).output_text.view(), "1.9");  // 192 samples at 25 mm/s
    EXPECT_EQ(filed(2).result_text.view(), "2.5");
    EXPECT_EQ(screen("marks").at(107, 23), WHITE);
}

// At about 98.7 samples a second, 2960 samples take 30 seconds, which is the length of the wait.
// The mark then lies on the last sample, 2959.
TEST_F(Study, AnArmedCaptureEndsWhenTheRingIsBackAtItsMark) {
    PairCuffRecord armed = PAIR_CUFF;
    armed.value_style = CAPTURE_AFTER_PRESS;
    use("PAIRCUFF", armed);
    take("touch 100 100; key space; wait 30000; key esc");
    EXPECT_FALSE(filed(2).deleted());
    EXPECT_EQ(filed(2).sample_count, 2960);
    EXPECT_EQ(filed(2).marker_1, 2959);
}

// Does over record 2 and then record 1. The kept side is filed with marks 100 and 200 beforehand,
// so a new capture that set marks on the wrong side would show. The wait is a second longer than a
// full ring needs.
TEST_F(Study, AnArmedCaptureTakesWhicheverSideIsDoneOver) {
    PairCuffRecord armed = PAIR_CUFF;
    armed.value_style = CAPTURE_AFTER_PRESS;
    use("PAIRCUFF", armed);
    TestDataRecord kept = ramp_test();
    kept.marker_1 = 100;
    kept.marker_2 = 200;
    for (const auto& [do_over_x, redone, other] : {std::tuple(600, 2, 1), {200, 1, 2}}) {
        file(1, kept);
        file(2, kept);
        take(text_printf("key del; touch %d 50; key space; wait 31000; key esc", do_over_x));
        EXPECT_FALSE(filed(redone).deleted()) << redone;
        EXPECT_NE(filed(redone).output_text.view(), "***");
        EXPECT_EQ(filed(redone).sample_count, 2960);
        EXPECT_EQ(filed(redone).marker_1, 2959);
        EXPECT_EQ(filed(other).marker_1, 100) << other;
        EXPECT_EQ(filed(other).marker_2, 200);
    }
}

// A mark or view at 2957 can move two samples before the last one, 2959. One key up asks for five
// steps: two are taken and three beep, and the second key up beeps for all five. Key right asks
// for a single step and beeps once.
TEST_F(Study, BeepsOnceForEachStepThatCantBeTaken) {
    PairCuffRecord timed = PAIR_CUFF;
    timed.value_style = CAPTURE_MARKS;
    TestDataRecord near_the_end = ramp_test(2957);
    near_the_end.marker_1 = 2957;
    const struct {
        std::function<void()> use;
        const char* script;
        int asked;
    } cases[] = {
        {[&] { use("SOLOVOL", SOLO_VOLUME); }, "key up; key up", 3 + 5},
        {[&] { use("SOLOPHOT", SOLO_PHOTO); }, "key up; key up; key right", 3 + 5 + 1},
        {[&] { use("PAIRCUFF", timed); }, "key up; key up", 3 + 5},
        {[&] { use("PAIRCUFF", timed); }, "key ins; key up; key right", 5 + 1},
        {[&] { use("PAIRPHOT", PAIR_PHOTO); }, "key up; key up", 1},  // only when nothing moved
    };
    for (const auto& [use_record, script, asked] : cases) {
        // Comes before the filing, because step follows the program in use: two records for a pair
        // and one for a single.
        use_record();
        for (int record = 1; record <= step; ++record) file(record, near_the_end);
        EXPECT_EQ(beeps_in(script + std::string("; key esc")), asked) << program << ": " << script;
    }
}

// The chart's 592 samples take 30 seconds at 19.73 a second. The start is found 8 seconds in, near
// sample 158. The curve is still rising at the chart's end, so the end mark goes close to the last
// sample.
TEST_F(Study, RefillFindsStartAndEndByItself) {
    use("REFILL", REFILL);
    take("wait 25000; screenshot live; wait 6000; key f1");
    EXPECT_EQ(filed(1).sample_count, 592);
    EXPECT_NEAR(filed(1).marker_1, 8 * 19.73, 4);
    EXPECT_GT(filed(1).marker_2, 580);  // still climbing: the highest point

    // At 7.89 samples a second the same chart lasts 75 seconds, long enough for the curve to level
    // off. The end is then found at 32 seconds, near sample 252.
    RefillRecord slow = REFILL;
    slow.trace.speed = 1;
    use("REFILL", slow);
    take("key del; wait 76000; screenshot review; key f1");
    EXPECT_NEAR(filed(1).marker_1, 8 * 7.89, 3);
    EXPECT_NEAR(filed(1).marker_2, 32 * 7.89, 6);

    take("touch 55 100; key right; screenshot moved; key f1");  // each pushes the other
    EXPECT_EQ(filed(1).marker_1, 40);
    EXPECT_EQ(filed(1).marker_2, 41);
    EXPECT_EQ(screen("moved").read(436, 203, 3, WHITE, Face::large), "0.3");
}

// The speed, the gain and the chart width are all extreme, and the review opens on an empty trace.
// With no samples the last index is -1, and the view's end and the first mark both hold it through
// the touch and the keys.
TEST_F(Study, ACaptureWithoutSamplesCanBeReviewed) {
    RefillRecord slow = REFILL;
    slow.trace.speed = 0;
    slow.trace.gain_kind = GainKind(200);
    slow.waveform.chart_width = 30000;
    use("REFILL", slow);
    take("key right; key space; key down; touch 300 100; key esc");
    EXPECT_EQ(filed(1).view_end, -1);
    EXPECT_EQ(filed(1).marker_1, -1);
}

TEST_F(Study, ZeroSpanStoresItsReadingsOnlyOnSave) {
    change_setup([](SetupBlock& setup) {
        setup.right_bp_offset = 0x20;
        setup.left_bp_span = 255;
    });
    const Outcome cancelled =
        run_resident({"ZEROSPAN"}, "wait 600; screenshot start; key up; key esc");
    EXPECT_EQ(cancelled.exit_code, 1);
    // From 0x80 to 0xbd8 are 9.68 counts a mmHg.
    EXPECT_EQ(sent_by(cancelled, "ZEROSPAN"),
              "00 2f cc 20 cd 80 36 b7 64 34 16 ce 80 cf ff 1d 9e 64 1b 17 c2 fa c3 fa 01 "
              "25 b2 80 0c 99 80 4b 5f 59 cc 80 cd 2e ce 80 cf ff 00");
    EXPECT_TRUE(screen("start").shows("R 300mm= bd8"));
    EXPECT_TRUE(screen("start").shows("RAW:  80"));
    // The new offset and span, cc 80 cd 2e, have already gone out over the line, but after esc the
    // stored set-up still holds its old value.
    EXPECT_EQ(setup().right_bp_offset, 0x20);

    // Saving stores the right span as 0x2e, the value seen in the bytes above, and replaces the
    // left side's 255 with 0.
    EXPECT_EQ(run_resident({"ZEROSPAN"}, "wait 100; key up; key right; key space").exit_code, 0);
    EXPECT_EQ(setup().right_bp_span, 0x2e);
    EXPECT_EQ(setup().left_bp_span, 0);
}

// The first byte, 05, can't begin a packet, so the first call gives up there and leaves the rest
// in place for the second. Values come in 7-bit pieces: 0x91 supplies the eighth bit for the 02
// after it, which makes 130, and 30 and 04 join to 0x30 * 128 + 4 = 6148.
TEST_F(Study, TheAlignmentReaderGivesUpAtAStrayByte) {
    const auto line = std::make_shared<FakeLine>();
    plug_in(*this, MODULE_PORT, line);
    run_child("", [&] {
        link_discard_input();
        line->say({0x05, 0x91, 0x02, 0x03, 0x30, 0x04, 0x31, 0x05});
        // Gives the simulated line time to deliver all eight bytes before the first read.
        delay_ms(50);
        PacketReader reader;
        EXPECT_FALSE(link_read_align_packet(reader));
        const std::optional<ModulePacket> packet = link_read_align_packet(reader);
        ASSERT_TRUE(packet);
        EXPECT_EQ(packet->cuff_right, 128 + 2);
        EXPECT_EQ(packet->chan_right, 0x30 << 7 | 4);
    });
}

// The bytes after 4b are 03 04 05 and then 03 05 04: the same three with the last two changed
// round. The exit codes are the study programs' own: 2 after pgdn, 3 after pgup and 1 after esc.
TEST_F(Study, FreqTuneAlternatesItsTestSteps) {
    ProtocolBuilder protocol("Doppler");
    protocol.add("Frequency", DopplerRecord{.flags = DOPPLER_SENDS_CODE_18,
                                            .trace = TRACE,
                                            .volume = {.level = 2},
                                            .waveform = FULL_CHART});
    write("C:\\STUDIES\\DIAGS\\FREQTUNE.STY", protocol.bytes());
    const Program tool = {"FREQTUNE", "FREQTUNE", "1", "1", "1", "1"};
    const Outcome outcome =
        run_resident(tool, "wait 1200; key plus; wait 500; screenshot live; key pgdn");
    EXPECT_EQ(sent_by(outcome, "FREQTUNE"),
              "00 2e 30 15 17 04 05 15 39 23 b2 50 31 0a 99 50 18 d0 22 15 39 4b "
              "03 04 05 03 05 04 00");
    EXPECT_TRUE(screen("live").shows("R43 SDW"));
    EXPECT_EQ(outcome.exit_code, 2);
    EXPECT_EQ(outcome.result_word(), 2);
    EXPECT_EQ(run_resident(tool, "key pgup").exit_code, 3);
    EXPECT_EQ(run_resident(tool, "key esc").exit_code, 1);
    // A study name with a path in it is refused with 4, although this one leads back to the very
    // file the other runs opened.
    EXPECT_EQ(run_resident({"FREQTUNE", "..\\DIAGS\\FREQTUNE", "1", "1", "1", "1"}).exit_code, 4);
}

}  // namespace
