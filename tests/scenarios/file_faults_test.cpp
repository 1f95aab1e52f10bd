// Whole roads through the station with each of their file operations failing in turn, with the disk
// failing from each of them on, and with the power failing at each. One road is the sample's exam;
// the others take imported patients through printing, export, a rename, two archives and their
// history, one road for each way of emptying the import directory. Two short roads switch import
// off around a rename, in System Data and by a setup file that can't be read for a while; the
// second also adds to an imported name and fails the open of the import file as the exam is made.
// Each road goes on after a restart on the same drive, and its operations count on there too.

#include <cstring>
#include <random>

#include "common/records/report_file.h"
#include "common/text/text.h"
#include "platform/host/dos_names.h"
#include "scenarios/configured_station.h"
#include "support/power_failure.h"

namespace {

namespace fs = std::filesystem;

constexpr int SHARES = 16;

// Trying every operation takes long, and is asked for with $STATION_EVERY_FAULT. Otherwise a run
// tries every so many, from a start that $STATION_FAULT_START gives or chance picks.
constexpr int USUAL_STRIDE = 20;

constexpr std::string_view DATA_DIR_PATH = "C:\\DATA";
constexpr std::string_view PRINT_JOB_START =
    "\x1b"
    "E\x1b&l";

enum class Fault { one, from_then_on, power };

// The tests of the exams as they last stood in the data directory, by name. An exam that left it
// takes its own along, with its report as it was then.
using FiledTests = std::map<std::string, TestDataRecord>;

struct Road {
    const char* name;
    std::function<std::unique_ptr<SampleStation>()> station;
    std::string script_path;
    std::string restart_script_path;  // played once the first has ended, or the power failed
    std::string study_title;          // as the lists show it
    bool two_archives;
    // Words that only one patient's data holds; none on a road with one patient.
    std::vector<std::string> patient_words;
    // That an archived report holds the exam's filed tests.
    void (*expect_in_report)(const ReportHeader& report, const FiledTests& tests);
    // Texts of a patient's import that the road's reports or orders must show; so the words above
    // are seen in more than the patient header.
    std::vector<std::string> shown = {};
    // Failures that belong to the road itself, in its first start and in its restart.
    FileFaultHook first_upset = nullptr;
    FileFaultHook restart_upset = nullptr;
    // The road follows the first patient up, imported again, and exports the new exam last.
    bool follows_up_imported = false;
};

int record_of(const std::string& test_name) {
    return std::stoi(test_name);
}

void expect_pressures_and_traces(const ReportHeader& report, const FiledTests& tests) {
    constexpr int PRESSURES = 6;
    for (const auto& [name, test] : tests) {
        const int index = record_of(name) - 1;
        if (index < PRESSURES) {
            EXPECT_EQ(report.value_labels[index].text.str(), test.output_text.str()) << name;
        } else {
            EXPECT_GT(report.channels[index - PRESSURES].sample_count, 0) << name;
        }
    }
}

void expect_traces(const ReportHeader& report, const FiledTests& tests) {
    for (const auto& [name, test] : tests)
        EXPECT_GT(report.channels[record_of(name) - 1].sample_count, 0) << name;
}

const Road SAMPLE_ROAD = {
    "Sample",
    [] { return std::make_unique<SampleStation>(); },
    "/scripts/whole-exam.txt",
    "/scripts/whole-exam-restart.txt",
    "Ankle-brachial",
    false,
    {},
    expect_pressures_and_traces,
};

Road configured_road(const char* name, uint8_t import_code, std::string script_path,
                     std::string restart_script_path) {
    return {
        name,
        [import_code] { return std::make_unique<ConfiguredStation>(import_code); },
        std::move(script_path),
        std::move(restart_script_path),
        "Finger PPG",
        true,
        {IMPORTED[0].word, IMPORTED[1].word, IMPORTED[2].word, RENAMED.word},
        expect_traces,
    };
}

Road configured_road(const char* name, uint8_t import_code) {
    Road road = configured_road(name, import_code, "/scripts/configured-exams.txt",
                                "/scripts/configured-restart.txt");
    // The first patient's archived exam, its pages built with the import.
    road.shown = {imported_text(IMPORTED[0], IMPORTED_RECORDS)};
    road.follows_up_imported = true;
    return road;
}

// Emptied never, at each start, before each import, or both.
const Road CONFIGURED_ROADS[] = {
    configured_road("Configured0", 0),
    configured_road("Configured1", IMPORT_CLEAR_AT_START),
    configured_road("Configured2", IMPORT_CLEAR_BEFORE_RUN),
    configured_road("Configured3", IMPORT_CLEAR_AT_START | IMPORT_CLEAR_BEFORE_RUN),
};

// The first open of IMPORT.DAT after an exam's ID file is made.
FileFaultHook import_open_fails_once_as_an_exam_is_made() {
    return [made = false, failed = false](FileOperation operation, std::string_view path) mutable {
        const std::string upper = dos_upper(path);
        made = made || (operation == FileOperation::create &&
                        upper.starts_with(std::string(DATA_DIR_PATH) + "\\0."));
        if (!made || failed || operation != FileOperation::open ||
            !upper.ends_with("\\IMPORT.DAT")) {
            return false;
        }
        failed = true;
        return true;
    };
}

// A patient's exam renamed to another patient while import is switched off in System Data.
Road import_off_road() {
    return configured_road("ImportOff", IMPORT_CLEAR_AT_START | IMPORT_CLEAR_BEFORE_RUN,
                           "/scripts/configured-import-off.txt", "/scripts/configured-restart.txt");
}

// A name added to, an import file that fails to open once as the exam is made, and a rename to
// another patient while the setup file can't be read and the station runs on the defaults.
Road unread_setup_road() {
    // The box reads the file before the shell; the shell's start and its first Temp Files each try
    // three times.
    constexpr int BOX_READS = 1;
    constexpr int FAILED_READS = 2 * 3;
    Road road = configured_road("UnreadSetup", 0, "/scripts/configured-added-to.txt",
                                "/scripts/configured-unread-restart.txt");
    road.shown = {imported_text(IMPORTED[0], IMPORTED_RECORDS), "order of " + IMPORTED[0].word};
    road.first_upset = import_open_fails_once_as_an_exam_is_made();
    road.restart_upset = fail_opens_after("SETUP.HDW", BOX_READS, FAILED_READS);
    return road;
}

const Road SHORT_ROADS[] = {import_off_road(), unread_setup_road()};

bool is_test_name(const std::string& name) {
    return std::isdigit(name[0]) != 0 && !name.starts_with("0.") && !name.ends_with(".PDF") &&
           !name.ends_with(".IMP") && !name.ends_with(".EXP");
}

std::string exam_of(const std::string& file_name) {
    return file_name.substr(file_name.find('.') + 1);
}

std::vector<std::string> files_in(const std::string& folder) {
    std::vector<std::string> names;
    if (!fs::is_directory(folder)) return names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

// Every file of a folder and the folders in it, by its path there.
std::map<std::string, std::string> contents_of(const std::string& folder) {
    std::map<std::string, std::string> contents;
    if (!fs::is_directory(folder)) return contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            contents[fs::relative(entry.path(), folder)] = host_file_text(entry.path());
    }
    return contents;
}

std::vector<std::string> print_jobs(const std::string& printed) {
    std::vector<std::string> jobs;
    for (size_t at = printed.find(PRINT_JOB_START); at != std::string::npos;) {
        const size_t next = printed.find(PRINT_JOB_START, at + 1);
        jobs.push_back(printed.substr(at, next - at));
        at = next;
    }
    return jobs;
}

// The start of a host file; what it lacks stays zero.
template <ByteImage Record>
Record record_in(const std::string& path) {
    Record record{};
    const std::string content = host_file_text(path);
    std::memcpy(&record, content.data(), std::min(content.size(), sizeof record));
    return record;
}

// An archive's counter only spares a scan, and the list line for an export program may be missing:
// neither is meant to stop the operator when it can't be written.
std::map<std::string, std::string> without_unreported(std::map<std::string, std::string> results) {
    std::erase_if(results, [](const auto& result) {
        return result.first == "0" || result.first == "2/0" || result.first.ends_with("/EXINFO");
    });
    return results;
}

// None for an operation that doesn't come: a fault of the first start leaves the restart alone.
FileFaultHook fault_at(Fault fault, int n) {
    if (n <= 0) return [](FileOperation, std::string_view) { return false; };
    return fault == Fault::one            ? fail_nth_operation(n)
           : fault == Fault::from_then_on ? fail_from_nth_operation(n)
                                          : kill_at_nth_operation(n);
}

class Trial {
public:
    // The fault strikes at the road's nth operation, counted on into the restart.
    Trial(const Road& road, Fault fault, int n) : road_(road), station_(road.station()) {
        fs::create_directory(filed());
        fs::create_directory(left());
        const int first = play(road.script_path, road.first_upset, fault, n);
        file_operations =
            first + play(road.restart_script_path, road.restart_upset, fault, n - first);
    }

    // What the operator saw, and what left the station.
    std::vector<std::string> screens() const;
    std::map<std::string, std::string> results() const;
    // A text in what left the station, other than an import file that went with it.
    bool shows(const std::string& text) const;
    // The order handed over with the last export of a report that names this patient; empty when
    // none went with it.
    std::string last_order_of(const std::string& patient_name) const;

    void expect_nothing_lost_or_mixed();
    void expect_no_patients_mixed() const;
    // A save of the setup file that failed was shown on the screen.
    void expect_failed_save_shown() const;

    int file_operations = 0;

private:
    std::string filed() const { return station_->beside("filed"); }
    // Marks, from the box's process, that a save of the setup file failed.
    std::string setup_save_failed() const { return station_->beside("setup-save-failed"); }
    std::string left() const { return station_->beside("left"); }

    int play(const std::string& script_path, FileFaultHook upset, Fault fault, int n);

    void keep_track(FileOperation operation, std::string_view path);
    void note_what_is_filed() const;
    void note_leaving(const std::string& report_name) const;

    void expect_whole_in_archives(const std::string& exam) const;
    void expect_still_filed() const;
    void expect_one_patient_in(const std::string& what, const std::string& text) const;

    const Road& road_;
    std::unique_ptr<SampleStation> station_;
    bool just_renamed_ = false;
};

// The steps of replacing the setup file, and of moving an unread one aside.
bool saves_setup(FileOperation operation, std::string_view path) {
    return dos_upper(path).ends_with("\\SETUP.HDW") &&
           (operation == FileOperation::create || operation == FileOperation::write ||
            operation == FileOperation::flush || operation == FileOperation::rename);
}

// One start of the station, which ends with its script or when the power fails. Returns its count
// of operations.
int Trial::play(const std::string& script_path, FileFaultHook upset, Fault fault, int n) {
    PowerFailure power(*station_);
    const FileFaultHook hook = fault_at(fault, n);
    station_->file_fault = [&, fault, hook, upset](FileOperation operation, std::string_view path) {
        keep_track(operation, path);
        if (fault == Fault::power) power.before(operation, path);
        const bool upset_fails = upset && upset(operation, path);
        const bool fails = hook(operation, path) || upset_fails;
        if (fails && saves_setup(operation, path)) write_host_file(setup_save_failed(), "");
        return fails;
    };
    const Outcome outcome = station_->play(host_file_text(STATION_SOURCE_DIR + script_path));
    EXPECT_NE(outcome.exit_code, BOX_EXIT_ERROR) << outcome.errors;
    station_->file_fault = nullptr;
    if (fault == Fault::power && n >= 1 && n <= outcome.file_operations) {
        EXPECT_EQ(outcome.exit_code, EXIT_KILLED);
        power.strike();
    }
    return outcome.file_operations;
}

// Tests and reports only get their names by a rename. An exam leaves the data directory with the
// removal of its report, which follows its archiving; one that was never filed may go too.
void Trial::keep_track(FileOperation operation, std::string_view path) {
    if (std::exchange(just_renamed_, operation == FileOperation::rename)) note_what_is_filed();
    const std::string upper = dos_upper(path);
    if (operation == FileOperation::remove && upper.starts_with(DATA_DIR_PATH) &&
        upper.ends_with(".PDF") && station_->exists(path)) {
        note_what_is_filed();
        note_leaving(upper.substr(upper.rfind('\\') + 1));
    }
}

// A test whose report is gone is of an exam that left, and only waits for the sweep of the data
// directory.
void Trial::note_what_is_filed() const {
    const std::vector<std::string> names = station_->list(DATA_DIR_PATH);
    const auto has_report = [&](const std::string& test) {
        return std::ranges::find(names, exam_of(test) + ".PDF") != names.end();
    };
    for (const std::string& name : names) {
        if (is_test_name(name) && has_report(name))
            fs::copy_file(station_->host(std::string(DATA_DIR_PATH) + '\\' + name),
                          filed() + '/' + name, fs::copy_options::overwrite_existing);
    }
}

void Trial::note_leaving(const std::string& report_name) const {
    const std::string exam = report_name.substr(0, report_name.find('.'));
    std::vector<std::string> tests;
    for (const std::string& name : files_in(filed())) {
        if (exam_of(name) == exam) tests.push_back(name);
    }
    if (tests.empty()) return;
    const std::string leaving = left() + text_printf("/%zu", files_in(left()).size());
    fs::create_directory(leaving);
    fs::copy_file(station_->host(std::string(DATA_DIR_PATH) + '\\' + report_name),
                  leaving + "/REPORT");
    for (const std::string& name : tests) fs::rename(filed() + '/' + name, leaving + '/' + name);
}

std::vector<std::string> Trial::screens() const {
    std::vector<std::string> screens;
    for (const std::string& name : files_in(station_->beside(""))) {
        if (name.ends_with(".png")) screens.push_back(host_file_text(station_->beside(name)));
    }
    return screens;
}

void Trial::expect_failed_save_shown() const {
    if (!fs::exists(setup_save_failed())) return;
    const std::vector<std::string> names = files_in(station_->beside(""));
    EXPECT_TRUE(std::ranges::any_of(names, [&](const std::string& name) {
        return name.ends_with(".png") &&
               station_->screen(name).shows("Error saving c:\\studies\\setup.hdw.");
    })) << "a save of the setup file failed, and no screen said so";
}

bool Trial::shows(const std::string& text) const {
    return std::ranges::any_of(results(), [&](const auto& result) {
        return !result.first.ends_with("IMPORT.DAT") &&
               result.second.find(text) != std::string::npos;
    });
}

std::string Trial::last_order_of(const std::string& patient_name) const {
    std::string order;
    const std::string exported = station_->beside("exported");
    for (int bundle = 0; fs::exists(exported + "/" + std::to_string(bundle)); ++bundle) {
        const std::string folder = exported + "/" + std::to_string(bundle);
        if (host_file_text(folder + "/REPORT").find(patient_name) == std::string::npos) continue;
        order = fs::exists(folder + "/EXPORT.DAT") ? host_file_text(folder + "/EXPORT.DAT") : "";
    }
    return order;
}

std::map<std::string, std::string> Trial::results() const {
    std::map<std::string, std::string> results = contents_of(station_->host("C:\\ARCHIVE"));
    for (const auto& [name, content] : contents_of(station_->host(SECOND_ARCHIVE_DIR)))
        results["2/" + name] = content;
    for (const auto& [name, content] : contents_of(station_->beside("exported")))
        results["exported/" + name] = content;
    results["printed"] = station_->print_job();
    return results;
}

void Trial::expect_whole_in_archives(const std::string& leaving) const {
    const std::string report = host_file_text(leaving + "/REPORT");
    std::vector<std::string> archives = {station_->host("C:\\ARCHIVE")};
    if (road_.two_archives) archives.push_back(station_->host(SECOND_ARCHIVE_DIR));
    for (const std::string& archive : archives) {
        const auto copies = contents_of(archive);
        EXPECT_TRUE(
            std::ranges::any_of(copies, [&](const auto& copy) { return copy.second == report; }))
            << "no whole copy in " << archive;
    }
    FiledTests tests;
    for (const std::string& name : files_in(leaving)) {
        if (name != "REPORT") tests[name] = record_in<TestDataRecord>(leaving + '/' + name);
    }
    road_.expect_in_report(record_in<ReportHeader>(leaving + "/REPORT"), tests);
    EXPECT_TRUE(station_->screen("found").shows(road_.study_title));
}

void Trial::expect_still_filed() const {
    const std::vector<std::string> filed_tests = files_in(filed());
    if (filed_tests.empty()) return;
    EXPECT_TRUE(station_->screen("current").shows(road_.study_title));
    for (const std::string& name : filed_tests) {
        const std::string path = std::string(DATA_DIR_PATH) + '\\' + name;
        EXPECT_TRUE(station_->exists(path) &&
                    host_file_text(station_->host(path)) == host_file_text(filed() + '/' + name))
            << path;
    }
}

void Trial::expect_one_patient_in(const std::string& what, const std::string& text) const {
    int patients = 0;
    for (const std::string& word : road_.patient_words)
        patients += text.find(word) != std::string::npos ? 1 : 0;
    EXPECT_LE(patients, 1) << what << " holds two patients' data";
}

// What went out together: all that one run of the export program was handed. An archive copy is
// a bundle of its own.
std::string bundle_of(const std::string& name) {
    return name.starts_with("exported/") ? name.substr(0, name.rfind('/')) : name;
}

// Reports, what was exported with each, every print job, and an exam's files with its import.
void Trial::expect_no_patients_mixed() const {
    if (road_.patient_words.empty()) return;
    std::map<std::string, std::string> together;
    for (const auto& [name, content] : results()) {
        if (name == "printed") continue;
        together[bundle_of(name)] += content;
        expect_one_patient_in(name, content);
    }
    for (const auto& [bundle, content] : together) expect_one_patient_in(bundle, content);
    for (const std::string& job : print_jobs(station_->print_job()))
        expect_one_patient_in("a print job", job);
    std::map<std::string, std::string> exams;
    for (const auto& [name, content] : contents_of(station_->host(DATA_DIR_PATH))) {
        if (!is_test_name(name)) exams[name.substr(0, name.find('.'))] += content;
    }
    for (const auto& [exam, content] : exams) expect_one_patient_in("exam " + exam, content);
}

// Listing the current patients is also what sweeps the data directory.
void Trial::expect_nothing_lost_or_mixed() {
    const Bytes setup = station_->read(SETUP_PATH);
    expect_no_patients_mixed();
    station_->play(
        "wait 500; key e; screenshot current; key esc; key l; key n; key enter; screenshot found; "
        "key esc; key esc; key esc");
    EXPECT_EQ(station_->read(SETUP_PATH), setup);
    for (const std::string& leaving : files_in(left()))
        expect_whole_in_archives(left() + '/' + leaving);
    expect_still_filed();
}

TEST(PowerFailure, KeepsOnlyWhatWasFlushedAndWhereNamesWereLeft) {
    Station station;
    for (const char* path : {"C:\\KEPT", "C:\\EDITED", "C:\\GONE"}) station.write_text(path, "old");
    station.stand_ins["WRITER"] = [](Arguments) {
        file_replace("C:\\KEPT", bytes_of_text("new"));
        File::update("C:\\EDITED").write(bytes_of_text("new"));
        File::create("C:\\MOVED").write(bytes_of_text("unflushed"));
        file_rename("C:\\MOVED", "C:\\ARRIVED");
        File flushed = File::create("C:\\FLUSHED");
        flushed.write(bytes_of_text("new"));
        flushed.flush();
        file_remove("C:\\GONE");
        file_probe("C:\\END");
        return 0;
    };
    PowerFailure power(station);
    station.file_fault = [&](FileOperation operation, std::string_view path) {
        power.before(operation, path);
        if (path == "C:\\END") _exit(EXIT_KILLED);
        return false;
    };
    ASSERT_EQ(station.run({"WRITER"}).exit_code, EXIT_KILLED);
    power.strike();
    EXPECT_EQ(station.read_text("C:\\KEPT"), "new");
    EXPECT_EQ(station.read_text("C:\\EDITED"), "old");
    EXPECT_EQ(station.read_text("C:\\FLUSHED"), "new");
    for (const char* path : {"C:\\MOVED", "C:\\ARRIVED", "C:\\GONE"})
        EXPECT_FALSE(station.exists(path)) << path;
}

int from_environment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::atoi(value) : otherwise;
}

// The operations are shared out among several tests, which run side by side.
class EveryFileOperation : public testing::TestWithParam<std::tuple<const Road*, int>> {
protected:
    void for_each(Fault fault, const std::function<void(Trial&)>& check) const {
        const bool every = std::getenv("STATION_EVERY_FAULT") != nullptr;
        const int stride = every ? 1 : USUAL_STRIDE;
        const int start = from_environment("STATION_FAULT_START",
                                           every ? 1 : 1 + std::random_device()() % USUAL_STRIDE);
        const auto [road, share] = GetParam();
        std::cout << "STATION_FAULT_START=" << start << " of " << road->name << "'s "
                  << undisturbed.file_operations << " operations\n";
        // The road with no fault of the sweep's, and what a mixing check on it would see.
        undisturbed.expect_no_patients_mixed();
        for (const std::string& text : road->shown)
            EXPECT_TRUE(undisturbed.shows(text)) << text << " never left the station";
        if (road->follows_up_imported) {
            const std::string order = "order of " + IMPORTED[0].word;
            EXPECT_NE(undisturbed.last_order_of(IMPORTED[0].name).find(order), std::string::npos)
                << "the follow-up went without " << order;
        }
        for (int n = start + stride * share; n <= undisturbed.file_operations;
             n += stride * SHARES) {
            SCOPED_TRACE(text_printf("STATION_FAULT_START=%d, operation %d", start, n));
            Trial trial(*road, fault, n);
            check(trial);
            trial.expect_nothing_lost_or_mixed();
        }
    }

    // A failure that the operator was not shown changed nothing that left the station, and a
    // failed save of the setup is always shown.
    void expect_seen_unless_harmless(const Trial& trial) const {
        trial.expect_failed_save_shown();
        if (trial.screens() != undisturbed.screens()) return;
        const auto results = without_unreported(trial.results());
        for (const auto& [name, content] : without_unreported(undisturbed.results())) {
            EXPECT_TRUE(results.contains(name) && results.at(name) == content)
                << name << " differs, although the operator saw nothing wrong";
        }
        EXPECT_EQ(results.size(), without_unreported(undisturbed.results()).size());
    }

    const Trial undisturbed{*std::get<0>(GetParam()), Fault::one, 0};
};

TEST_P(EveryFileOperation, MayFailWithoutLossAndWithoutPassingAsSuccess) {
    for_each(Fault::one, [&](const Trial& trial) { expect_seen_unless_harmless(trial); });
}

TEST_P(EveryFileOperation, MayFailFromThenOnAsOnAFullDisk) {
    for_each(Fault::from_then_on, [&](const Trial& trial) { expect_seen_unless_harmless(trial); });
}

TEST_P(EveryFileOperation, MayBeTheLastBeforeThePowerFails) {
    for_each(Fault::power, [](const Trial&) {});
}

// A road by its name, not by where it lies in memory, so that a listing of the tests reads the same
// from run to run.
void PrintTo(const std::tuple<const Road*, int>& road_and_share, std::ostream* out) {
    *out << std::get<0>(road_and_share)->name << ", share " << std::get<1>(road_and_share);
}

INSTANTIATE_TEST_SUITE_P(
    , EveryFileOperation,
    testing::Combine(testing::Values(&SAMPLE_ROAD, &CONFIGURED_ROADS[0], &CONFIGURED_ROADS[1],
                                     &CONFIGURED_ROADS[2], &CONFIGURED_ROADS[3], &SHORT_ROADS[0],
                                     &SHORT_ROADS[1]),
                     testing::Range(0, SHARES)),
    [](const auto& test) {
        return std::get<0>(test.param)->name + std::to_string(std::get<1>(test.param));
    });

}  // namespace
