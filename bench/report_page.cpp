// What building a report costs beyond the file work that it can't avoid.

#include <gtest/gtest.h>

#include <sstream>

#include "figure.h"
#include "support/exam_files.h"
#include "support/station.h"

namespace {

// Times PAGEGEN on a large exam against the bare file work of reading the same tests and replacing
// the report. The protocol and the tests are written first, and then one box process times both
// sides. It hands its two results back as text in a file, since variables set in the box don't
// reach this process. The figure is the first time divided by the second.
constexpr int EXAM = 1;
constexpr int RUNS = 50;
constexpr std::string_view TIMES_PATH = "C:\\TIMES";  // the box is another process

// A test with all its sample slots in use. The values climb from 0 to 199 and start over, so
// sample 200 is 0 again.
TestDataRecord full_test() {
    TestDataRecord test = blank_test(1);
    test.sample_count = TEST_MAX_SAMPLES;
    test.view_end = 239;
    test.speed_index = 4;
    for (int i = 0; i < TEST_MAX_SAMPLES; ++i) test.samples[i] = test.values[i] = i % 200;
    return test;
}

// Half of its 200 records are tests. Gives the files of the exam's tests.
std::vector<std::string> write_large_exam(const Station& station) {
    ProtocolBuilder protocol("Large");
    // The exam's id record has a test file too, so the list ends up one longer than the number of
    // tests added below.
    std::vector<int> tests = {EXAM_ID_RECORD};
    // Each pass adds four records, two of them with a test: 200 records take 50 passes and give
    // 100 tests.
    for (int i = 0; i < STUDY_MAX_RECORDS / 4; ++i) {
        // The channels take turns. Channel 3 gets the letter D and a waveform offset of 720.
        const int channel = i % REPORT_CHANNELS;
        const WaveformLayout waveform{0, 240 * channel, "Gain \t at \v mm/s", "\n mmHg \f \16 mm"};
        tests.push_back(protocol.add(
            "Volume", SoloVolumeRecord{.place = {static_cast<char>('A' + channel), 100, 100},
                                       .settings = {.waveform = waveform}}));
        tests.push_back(protocol.add("Cuff", PairCuffRecord{.place = {'B', 100, 100}}));
        protocol.add("Index", TextRecord{.text_condition = "pb > 0 && ca > 0",
                                         .text_colour = "7 - (pb / ca < 0.9)",
                                         .text_mode = 1,
                                         .text_value = "index = pb / max(ca, cb)",
                                         .text_format = "%4.2f"});
        // The lines use `index`, which the formula of the text record just before assigns, so keep
        // the text ahead of them.
        const LineSpec line{"2", "7", 0, {}, "100", "900 - pb * 2", "500", "900 - index * 200"};
        protocol.add("Profile", LinesRecord{.lines_condition = "pb > 0", .lines = {line, line}});
    }
    write_protocol(station, 1, protocol);
    write_exam(station, EXAM, 1, {});

    std::vector<std::string> paths;
    for (const int record : tests) {
        // Every record gets the same full test. The paths are kept so that the file work reads
        // exactly these files.
        write_test(station, record, EXAM, full_test());
        paths.push_back(test_data_path(station.setup(), record, EXAM));
    }
    return paths;
}

// Both are timed inside one box, the program with its loading and unloading.
void report_of_200_records(benchmark::State& state) {
    Station station;
    const std::vector<std::string> tests = write_large_exam(station);
    const std::string report = report_path(station.setup(), EXAM);
    const Outcome outcome = station.run_child("", [&] {
        const double building = best_seconds(RUNS, [] {
            EXPECT_EQ(spawn_and_wait({"PAGEGEN", std::to_string(EXAM)}).code_or_minus_error(), 0);
        });
        // Read after the building runs, so the file work writes a report of the real size and
        // content.
        const Bytes content = station.read(report);
        const double file_work = best_seconds(RUNS, [&] {
            TestDataRecord test;
            // Each file is opened and read into the same record, and nothing is done with the
            // data.
            for (const std::string& path : tests) File::open(path).read(bytes_of(test));
            file_replace(report, content);
        });
        station.write_text(TIMES_PATH, text_printf("%g %g", building, file_work));
    });
    if (outcome.exit_code != 0) return state.SkipWithError("PAGEGEN failed");

    double building = 0;
    double file_work = 0;
    std::istringstream(station.read_text(TIMES_PATH)) >> building >> file_work;
    at_most(state, building, building / file_work, "times reading the tests and replacing a file",
            3);
}
FIGURE(report_of_200_records);

}  // namespace
