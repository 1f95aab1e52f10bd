// The whole exam with each of its file operations failing in turn, and with the box killed at each.

#include "common/records/report_file.h"
#include "common/text/text.h"
#include "scenarios/sample_station.h"
#include "support/exam_files.h"
#include "support/shared_with_box.h"

namespace {

constexpr int PRESSURES = 6;
constexpr int TRACES = 2;
constexpr int SHARES = 8;

// Trying every operation takes minutes, and is asked for with $STATION_EVERY_FAULT.
constexpr int USUAL_STRIDE = 7;

// The exam's files as they last stood in the data directory.
struct Filed {
    std::array<std::optional<TestDataRecord>, PRESSURES + TRACES> tests;
    std::optional<PatientBlock> patient;
};

std::string test_path(size_t index) {
    return text_printf("C:\\DATA\\%zu.1", index + 1);
}

class Trial {
public:
    explicit Trial(FileFaultHook fault) {
        station.file_fault = [&](FileOperation operation, std::string_view path) {
            if (std::exchange(just_renamed_, operation == FileOperation::rename))
                note_what_is_filed();
            return fault(operation, path);
        };
        outcome = station.play(whole_exam_script());
        station.file_fault = nullptr;
    }

    void expect_nothing_lost();

    SampleStation station;
    Outcome outcome;

private:
    void note_what_is_filed();
    void expect_whole_in_archive();

    const Bytes setup_ = station.read(SETUP_PATH);
    SharedWithBox<Filed> filed_;
    bool just_renamed_ = false;
};

// Tests and reports only get their names by a rename.
void Trial::note_what_is_filed() {
    for (size_t i = 0; i < filed_->tests.size(); ++i) {
        if (station.exists(test_path(i)))
            filed_->tests[i] = station.read_as<TestDataRecord>(test_path(i));
    }
    if (station.exists("C:\\DATA\\1.PDF"))
        filed_->patient = station.read_as<ReportHeader>("C:\\DATA\\1.PDF").patient;
}

void Trial::expect_whole_in_archive() {
    const auto report = station.read_as<ReportHeader>(FIRST_ARCHIVED);
    EXPECT_THAT(bytes_of(report.patient), testing::ElementsAreArray(bytes_of(*filed_->patient)));
    for (int i = 0; i < PRESSURES + TRACES; ++i) {
        const std::optional<TestDataRecord>& test = filed_->tests[i];
        if (test && i < PRESSURES) {
            EXPECT_EQ(report.value_labels[i].text.str(), test->output_text.str());
        }
        if (test && i >= PRESSURES) {
            EXPECT_GT(report.channels[i - PRESSURES].sample_count, 0);
        }
    }
    EXPECT_TRUE(station.screen("found").shows("Ankle-brachial"));
}

// Listing the current patients is also what sweeps the data directory.
void Trial::expect_nothing_lost() {
    station.play(
        "wait 500; key e; screenshot current; key esc; key l; key n; key enter; screenshot found; "
        "key esc; key esc; key esc");
    EXPECT_EQ(station.read(SETUP_PATH), setup_);
    if (std::ranges::none_of(filed_->tests, [](const auto& test) { return test.has_value(); }))
        return;
    if (!station.exists("C:\\DATA\\1.PDF")) return expect_whole_in_archive();

    EXPECT_TRUE(station.screen("current").shows("Ankle-brachial"));
    for (size_t i = 0; i < filed_->tests.size(); ++i) {
        if (filed_->tests[i]) {
            EXPECT_TRUE(std::ranges::equal(station.read(test_path(i)), bytes_of(*filed_->tests[i])))
                << test_path(i);
        }
    }
}

// What the operator saw of a run.
std::vector<std::string> screens_of(const SampleStation& station) {
    std::map<std::string, std::string> by_name;
    for (const auto& entry : std::filesystem::directory_iterator(station.beside(""))) {
        if (entry.path().extension() == ".png")
            by_name[entry.path().filename()] = host_file_text(entry.path());
    }
    std::vector<std::string> screens;
    for (auto& [name, png] : by_name) screens.push_back(std::move(png));
    return screens;
}

// The operations are shared out among several tests, which run side by side.
class EveryFileOperation : public testing::TestWithParam<int> {
protected:
    void for_each(const std::function<void(int)>& trial) const {
        const int stride = std::getenv("STATION_EVERY_FAULT") != nullptr ? 1 : USUAL_STRIDE;
        for (int n = 1 + stride * GetParam(); n <= undisturbed.outcome.file_operations;
             n += stride * SHARES) {
            SCOPED_TRACE(n);
            trial(n);
        }
    }

    const Trial undisturbed{[](FileOperation, std::string_view) { return false; }};
};

TEST_P(EveryFileOperation, MayFailWithoutLossAndWithoutPassingAsSuccess) {
    const std::vector<std::string> usual_screens = screens_of(undisturbed.station);
    for_each([&](int n) {
        Trial trial(fail_nth_operation(n));
        if (screens_of(trial.station) == usual_screens) {
            EXPECT_TRUE(trial.station.read(FIRST_ARCHIVED) ==
                        undisturbed.station.read(FIRST_ARCHIVED));
            EXPECT_TRUE(trial.station.print_job() == undisturbed.station.print_job());
        }
        trial.expect_nothing_lost();
    });
}

TEST_P(EveryFileOperation, MayBeTheLastBeforeThePowerFails) {
    for_each([](int n) {
        Trial trial(kill_at_nth_operation(n));
        ASSERT_EQ(trial.outcome.exit_code, EXIT_KILLED);
        trial.expect_nothing_lost();
    });
}

INSTANTIATE_TEST_SUITE_P(, EveryFileOperation, testing::Range(0, SHARES));

}  // namespace
