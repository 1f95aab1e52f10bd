/*
 * Runs ARCHKEEP with good and bad arguments, reports and protocols, and checks the exit code and
 * result word of each run. The runs share one station and go through one helper, which resets the
 * result word, starts the program and compares both numbers. Their order matters, as later steps
 * switch memory off and on again and then remove the menu file.
 */
#include <gmock/gmock.h>

#include <new>

#include "platform/bios.h"
#include "report_bytes.h"
#include "test_studies.h"

namespace {
bool memory_is_short = false;
}

// The programs in a box get this one too.
void* operator new(size_t size, const std::nothrow_t& /*tag*/) noexcept {
    // Only the nothrow form fails on demand. Plain new goes on working, so the test's own strings
    // and vectors survive while the flag is set.
    return memory_is_short ? nullptr : ::operator new(size);
}

namespace {

constexpr int UNTOUCHED = -5;  // in the result word

TEST(CommandLine, EveryEndHasItsExitCode) {
    Station station;
    write_studies(station);
    write_exam(station, 5, LEG_STUDY, {});
    const Bytes sound = report_bytes({});
    station.write("SOUND", sound);
    station.write("SHORT", std::span(sound).first(REPORT_HEADER_SIZE - 1));
    station.write("UNBUILT", bytes_of(ReportHeader{}));
    station.write("STRANGE", report_bytes({}, {{1, 1, 0, "Not of any protocol"}}));
    station.write("C:\\DATA\\6.PDF", Bytes(REPORT_HEADER_SIZE - 1));
    station.write("C:\\STUDIES\\SHORT.STY", Bytes(STUDY_RECORD_SIZE - 1));
    const std::string protocol = "00000011.sty";

    const auto expect = [](std::vector<std::string> arguments, int code, int word = UNTOUCHED) {
        arguments.insert(arguments.begin(), "ARCHKEEP");
        // The word outlasts a run, so without this a program that sets none would seem to repeat
        // the last result.
        low_memory().child_result_word = UNTOUCHED;
        SCOPED_TRACE(testing::PrintToString(arguments));
        EXPECT_EQ(spawn_and_wait(arguments).code_or_minus_error(), code);
        EXPECT_EQ(low_memory().child_result_word, word);
    };
    const Outcome outcome = station.run_child("", [&] {
        expect({}, 1);
        expect({"other", "SOUND"}, 1);
        expect({"archkeep"}, 1);
        expect({"archkeep", "SOUND", "5", protocol, "more"}, 1);
        expect({"archkeep", "SOUND"}, 0, LEG_STUDY);
        expect({"archkeep", "STRANGE"}, 0, 0);
        expect({"archkeep", "MISSING", "x"}, 0);
        for (const char* bad : {"MISSING", "SHORT", "UNBUILT"}) {
            expect({"archkeep", bad}, 9);
            expect({"archkeep", bad, "5", protocol}, 9);
        }
        for (const char* bad : {"00000099.sty", "short.sty", "..\\STUDIES\\00000011.sty"}) {
            expect({"archkeep", "SOUND", "5", bad}, 4);
        }
        // Both the archived report and exam 6's own are bad here. The answer is 4 and not 9, so
        // the exam's side decides first.
        expect({"archkeep", "MISSING", "6", protocol}, 4);
        expect({"archkeep", "SOUND", "7", protocol}, 4);
        memory_is_short = true;
        expect({"archkeep", "SOUND"}, 6);
        expect({"archkeep", "SOUND", "5", protocol}, 6);
        memory_is_short = false;
        // No refused run may have touched exam 5's report. This has to come before the last call,
        // which does carry data into it.
        EXPECT_EQ(station.read_as<ReportHeader>("C:\\DATA\\5.PDF").patient.title_line.str(), "");

        station.remove("C:\\STUDIES\\MENUTREE.MNU");
        expect({"archkeep", "SOUND"}, 9);
        expect({"archkeep", "SOUND", "5", protocol}, 0);
    });
    EXPECT_EQ(outcome.output, "ARCHKEEP returned: 9\nARCHKEEP result: -5\n");
    EXPECT_EQ(station.read("C:\\DATA\\6.PDF"), Bytes(REPORT_HEADER_SIZE - 1));

    EXPECT_EQ(station.run({"ARCHKEEP", "archkeep", "SOUND", "5", protocol}).exit_code, 4);
    EXPECT_EQ(station.run({"ARCHKEEP", "dbindex"}).exit_code, 1);
}

}  // namespace
