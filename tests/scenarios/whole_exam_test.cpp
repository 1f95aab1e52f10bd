/*
 * Plays exams by key script on a fresh sample drive and judges them by what reaches the printer,
 * the screens and the files. A print job is decoded into placed texts, so a test can look up a
 * value and see where it stands and whether it is underlined. One test works out the expected
 * indices from the filed pressures, another writes the pressures itself to try the limits of the
 * normal range. The study table drives one test through taking, printing, archiving, reindexing
 * and follow-up, where each step uses what the one before left on the drive.
 */
#include "common/records/archive_index.h"
#include "common/text/text.h"
#include "printout/printout.h"
#include "scenarios/sample_station.h"
#include "support/exam_files.h"

using testing::IsEmpty;

namespace {

Printout printed(const SampleStation& station) {
    return decode_print_job(bytes_of_text(station.print_job()));
}

TEST(WholeExam, ReportsTheIndicesOfThePressuresThatWereFiled) {
    SampleStation station;
    // The data directory is empty by the end of the exam, so its files are copied just before the
    // report is removed. The copy lands in the drive's root and is read back as C:\FILED. It would
    // throw if the files were there already, so this counts on a single removal.
    station.file_fault = [&](FileOperation operation, std::string_view path) {
        if (operation == FileOperation::remove && path == "C:\\DATA\\1.PDF")
            std::filesystem::copy(station.host("C:\\DATA"), station.root() + "/FILED");
        return false;
    };
    ASSERT_EQ(station.play(whole_exam_script()).exit_code, 0);

    const auto mmhg = [&](int record) {
        return std::stod(station.read_as<TestDataRecord>(text_printf("C:\\FILED\\%d.1", record))
                             .output_text.str());
    };
    // The higher arm divides the higher ankle pressure of each side: records 3 and 5 are the
    // right, 4 and 6 the left. With 125 at the arm, 120 and 110 on the right give 120 / 125,
    // printed as 0.96.
    const double arm = std::max(mmhg(1), mmhg(2));
    const Printout page = printed(station);
    page.keep_picture("whole-exam");
    const auto right = page.find(text_printf("%.2f", std::max(mmhg(3), mmhg(5)) / arm));
    const auto left = page.find(text_printf("%.2f", std::max(mmhg(4), mmhg(6)) / arm));
    ASSERT_TRUE(right && left);
    EXPECT_LT(right->x, left->x);
    EXPECT_FALSE(right->underlined);
    // The underline marks an index outside the normal range, whose limits the next test tries.
    EXPECT_TRUE(left->underlined);
    EXPECT_TRUE(page.find("ADA EXAMPLE"));

    EXPECT_THAT(station.list("C:\\DATA"), IsEmpty());
    EXPECT_TRUE(station.screen("09-report-index.png").shows("Ankle-brachial index"));
    EXPECT_TRUE(station.screen("11-found.png").shows("ADA EXAMPLE"));
}

TEST(SampleStudies, MarkAnAnkleBrachialIndexOnlyOutsideItsNormalRange) {
    const struct {
        // Texts for records 1, 2, 3 and 5, so one side only and at most one index. 91 over the
        // higher arm's 100 gives 0.91. A null pressure is a test that isn't written, and with
        // either an arm or an ankle missing no index may be printed.
        std::array<const char*, 4> arms_then_ankles;
        const char* index;
        bool marked;
    } cases[] = {
        {{"100", "98", "90", "80"}, "0.90", true},
        {{"98", "100", "80", "91"}, "0.91", false},
        {{"100", "98", "140", "80"}, "1.40", false},
        {{"100", "98", "141", "80"}, "1.41", true},
        {{"100", "98", "120", nullptr}, nullptr, false},
        {{"100", nullptr, "120", "110"}, nullptr, false},
    };
    for (const auto& [pressures, index, marked] : cases) {
        SampleStation station;
        write_exam(station, 1, 1, {.patient_name = "Name: Ada"});
        for (int i = 0; const int record : {1, 2, 3, 5}) {
            TestDataRecord test = blank_test(1);
            if (pressures[i] != nullptr) test.output_text = pressures[i];
            // The increment is in the condition, so i moves on past a null pressure too and stays
            // in step with record.
            if (pressures[i++] != nullptr) write_test(station, record, 1, test);
        }
        ASSERT_EQ(station.run_resident({"PAGEGEN", "1"}).exit_code, 0);
        ASSERT_EQ(station.run_resident({"MONOPRN", "C:\\DATA\\1.PDF", "C:\\JOB"}).exit_code, 0);

        std::vector<PrintedText> shown = decode_print_job(station.read("C:\\JOB")).texts;
        // Leaves only what can be an index; a new case of 2.00 or more would be dropped here.
        std::erase_if(shown, [](const PrintedText& text) {
            return !text.text.starts_with("0.") && !text.text.starts_with("1.");
        });
        // Checked first, since the loop below would pass on an empty list.
        ASSERT_EQ(shown.size(), index == nullptr ? 0 : 1);
        for (const PrintedText& text : shown) {
            EXPECT_EQ(text.text, index);
            EXPECT_EQ(text.underlined, marked) << index;
        }
    }
}

TEST(SampleDrive, HasTheDopplerAlignmentAndEveryProgramStarts) {
    SampleStation station;
    station.run_resident({"FREQTUNE", "FREQTUNE", "1", "1", "1", "1"},
                         "wait 3000; screenshot live");
    EXPECT_TRUE(station.screen("live").shows("Doppler Frequency Alignment"));

    for (const char* program : {"SETUP", "SPLASH", "EXAMDESK", "PAIRCUFF", "PAIRPHOT", "PAIRVOL",
                                "SOLOCUFF", "SOLOPHOT", "SOLOVOL", "REFILL", "ZEROSPAN", "PAGEGEN",
                                "PAGEVIEW", "MONOVIEW", "MONOPRN", "ARCHKEEP"}) {
        const Outcome outcome = station.run_resident({program});
        // Run without arguments, a program may end with another code of its own; only the box's
        // error fails here.
        EXPECT_NE(outcome.exit_code, BOX_EXIT_ERROR) << outcome.errors;
    }
}

struct SampleStudy {
    const char* name;
    int group;
    int study;
    std::vector<std::string> tests;  // the keys for each page
    const char* on_paper;
};

// The test's name is made from this, so each study's name must be unique and hold only letters,
// digits and underscores.
void PrintTo(const SampleStudy& study, std::ostream* out) {
    *out << study.name;
}

// The script joins these with nothing between, so each must end in a semicolon and a space. They
// must also stay above STUDIES, which copies them during start-up in the order of definition.
const std::string PRESSURE = "wait 1000; key ins; wait 18000; key space; key space; ";
const std::string VOLUME = "wait 1000; key ins; wait 7000; key space; key space; ";
const std::string PPG = "wait 5000; key space; key space; ";
const std::string REFILL = "wait 76000; key space; ";

// {3, VOLUME} is three copies of VOLUME: an int can't become a string, so the braces select the
// vector's count constructor.
const SampleStudy STUDIES[] = {
    {"AnkleBrachial", 1, 1, {PRESSURE, PRESSURE, PRESSURE, VOLUME}, "Left ankle"},
    {"Toe", 1, 2, {PRESSURE, PRESSURE, PRESSURE, PPG}, "Left great toe"},
    {"RightLeg", 1, 3, {3, VOLUME}, "Right ankle"},
    {"LeftLeg", 1, 4, {3, VOLUME}, "Left ankle"},
    {"RightHand", 2, 1, {5, PPG}, "Right little finger"},
    {"LeftHand", 2, 2, {5, PPG}, "Left little finger"},
    {"Refill", 3, 1, {2, REFILL}, "Left calf"},
};

class EverySampleStudy : public testing::TestWithParam<SampleStudy> {
protected:
    void take_print_and_archive() {
        std::string script = begin_study(GetParam().group, GetParam().study, "Ada Example");
        for (const std::string& keys : GetParam().tests) script += keys;
        script +=
            "wait 500; key v; screenshot top; key end; screenshot end; key esc; "
            "key p; key p; wait 30000; key a; key p; key y; wait 500; key esc";
        ASSERT_EQ(station.play(script).exit_code, 0);
    }

    SampleStation station;
};

TEST_P(EverySampleStudy, IsPrintedRecognisedByReindexingAndFollowedUp) {
    take_print_and_archive();
    const Printout page = printed(station);
    page.keep_picture(GetParam().name);
    EXPECT_TRUE(page.find(GetParam().on_paper));

    const Bytes written_by_archiving = station.read(ARCHIVE_INDEX_PATH);
    // With the index gone, the comparison can pass only if reindexing writes the same bytes again
    // from the archive.
    station.remove(ARCHIVE_INDEX_PATH);
    station.play("wait 500; key s; key y; key d; key r; key f; wait 5000");
    EXPECT_TRUE(station.read(ARCHIVE_INDEX_PATH) == written_by_archiving);

    // The follow-up finds the patient by the start of the name. The stored name may have a label
    // before it, so only its end is compared.
    station.play("wait 500; key l; key n; type Ada; key enter; key u; key 1; key 1");
    EXPECT_THAT(station.read_as<ReportHeader>("C:\\DATA\\1.PDF").patient.patient_name.str(),
                testing::EndsWith("Ada Example"));
}

INSTANTIATE_TEST_SUITE_P(, EverySampleStudy, testing::ValuesIn(STUDIES),
                         testing::PrintToStringParamName());

}  // namespace
