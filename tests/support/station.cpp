#include "support/station.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <filesystem>
#include <sstream>

#include "common/gate/client.h"
#include "common/ui/text_8x14.h"
#include "platform/host/loader.h"
#include "support/pseudo_terminal.h"
#include "support/shared_with_box.h"

namespace {

// Real time, not simulated: the alarm's signal kills a hung box, and run_box() then reports a
// crash.
constexpr unsigned LONGEST_RUN_SECONDS = 500;

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

std::string as_lines(std::string_view script) {
    std::string text(script);
    // Only a semicolon followed by a space parts lines: "a; b" becomes two, "a;b" stays one.
    for (size_t at = 0; (at = text.find("; ", at)) != std::string::npos;) text.replace(at, 2, "\n");
    return text;
}

std::vector<std::string> screenshots_in(const std::string& script) {
    std::vector<std::string> names;
    for (const std::string& line : lines_of(script)) {
        std::string command;
        std::string name;
        // A "screenshot" line without a name fails the extraction and is passed over.
        if (std::istringstream(line) >> command >> name && command == "screenshot")
            names.push_back(name);
    }
    return names;
}

void keep_screenshot(const std::string& path, const std::string& name) {
    const char* folder = std::getenv("STATION_SHOTS");
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    if (folder == nullptr || test == nullptr || !std::filesystem::exists(path)) return;
    std::string file_name = std::string(test->name()) + '-' + name + ".png";
    // Names of parameterized tests contain slashes, which would be taken for folders: "Reads/0"
    // with "menu" becomes "Reads-0-menu.png".
    std::ranges::replace(file_name, '/', '-');
    std::filesystem::create_directories(folder);
    write_host_file(std::string(folder) + '/' + file_name, host_file_text(path));
}

double seconds(const timeval& time) {
    return time.tv_sec + time.tv_usec / 1e6;
}

}  // namespace

std::vector<std::string> Outcome::programs() const {
    std::vector<std::string> lines;
    std::ranges::copy_if(trace, std::back_inserter(lines),
                         [](const std::string& line) { return !line.starts_with("send"); });
    return lines;
}

Bytes Outcome::sent(std::string_view since_start_of, uint16_t port) const {
    Bytes bytes;
    bool started = since_start_of.empty();
    for (const std::string& line : trace) {
        // The added spaces make the name match as a whole word: "EDIT" matches "run EDIT" and "run
        // EDIT X" but not "run EDITOR". Once set, `started` stays set.
        started = started || (line + ' ').starts_with("run " + std::string(since_start_of) + ' ');
        unsigned to = 0;
        unsigned byte = 0;
        // Both numbers are hexadecimal: "send 3f8 1b" is byte 27 on port 0x3f8.
        if (started && std::sscanf(line.c_str(), "send %x %x", &to, &byte) == 2 && to == port)
            bytes.push_back(byte);
    }
    return bytes;
}

int Outcome::result_word() const {
    const auto last = std::find_if(trace.rbegin(), trace.rend(),
                                   [](const std::string& line) { return line.starts_with("end"); });
    // Takes the text after the last space, so "end TEST 3" gives 3. It is 0 when no program has
    // ended.
    return last == trace.rend() ? 0 : std::stoi(last->substr(last->rfind(' ')));
}

Outcome Station::run(const Program& program, std::string_view script) {
    return run_box(program, script, false);
}

Outcome Station::run_resident(const Program& program, std::string_view script) {
    return run_box(program, script, true);
}

Outcome Station::run_child(std::string_view script, const std::function<void()>& child) {
    return run_function(
        script,
        [&] {
            // A failed ASSERT returns from this lambda only, so `child` is skipped and
            // run_function() sees the failure.
            ASSERT_TRUE(svc_bind());
            txt_load_font_pointer();
            child();
        },
        true);
}

Outcome Station::run_alone(std::string_view script, const std::function<void()>& program) {
    return run_function(script, program, false);
}

Outcome Station::run_function(std::string_view script, const std::function<void()>& body,
                              bool resident) {
    // The fork inherits the test's earlier failures. Without this flag, one of them would be
    // blamed on the function run here.
    const bool failed_before = testing::Test::HasFailure();
    stand_ins["TEST"] = [&](Arguments) {
        body();
        // gtest's record of a failure in the fork is lost to the parent, so the return value
        // carries it out, to be checked as the exit code below.
        return testing::Test::HasFailure() && !failed_before ? 1 : 0;
    };
    Outcome outcome = run_box({"TEST"}, script, resident);
    // The lambda refers to locals of this call, so it must not outlive it.
    stand_ins.erase("TEST");
    EXPECT_EQ(outcome.exit_code, 0) << outcome.output << outcome.errors;
    return outcome;
}

void Station::become_box(const Program& program, bool resident, int& file_operations) const {
    alarm(LONGEST_RUN_SECONDS);
    PseudoTerminal::close_all_after_fork();
    // The plain file names below are relative to this folder, so the change of directory comes
    // first.
    std::filesystem::current_path(beside(""));
    if (!std::freopen("output", "w", stdout) || !std::freopen("errors", "w", stderr)) std::abort();
    loader().built_in = stand_ins;
    // Counts every operation reported to it, even one that is then made to fail. The counter lives
    // in shared memory, where the parent can read it.
    file_set_fault_hook([this, &file_operations](FileOperation operation, std::string_view path) {
        ++file_operations;
        return file_fault && file_fault(operation, path);
    });
    // The fields set below override what the test put in `options`; its other drives and settings
    // go through.
    BoxOptions all = options;
    all.drives['C'] = root();
    all.script = "script";
    all.trace = "trace";
    all.resident = resident;
    all.program = program;
    all.modules_folder = STATION_BUILD_DIR "/programs";
    box_run(all);
}

Outcome Station::run_box(const Program& program, std::string_view script, bool resident) {
    const std::string lines = as_lines(script);
    write_host_file(beside("script"), lines);
    // Otherwise a picture from an earlier run could pass for one that this run never took.
    for (const std::string& name : screenshots_in(lines)) std::filesystem::remove(beside(name));
    // Has to be mapped before the fork for both processes to share it.
    const SharedWithBox<int> file_operations;

    // Text still buffered at the fork would exist in both processes and could be written twice.
    std::fflush(nullptr);
    const pid_t box = fork();
    if (box == 0) become_box(program, resident, *file_operations);
    // Runs in the parent alongside the box. The pid stays valid even if the box has already
    // exited, because it is not reaped until wait4().
    if (meanwhile) meanwhile(box);
    int status = 0;
    rusage usage{};
    wait4(box, &status, 0, &usage);

    // The values follow the order of Outcome's fields. The exit code means something only if the
    // box exited by itself, which is checked below.
    Outcome outcome{WEXITSTATUS(status),
                    host_file_text(beside("output")),
                    host_file_text(beside("errors")),
                    lines_of(host_file_text(beside("trace"))),
                    *file_operations,
                    seconds(usage.ru_utime) + seconds(usage.ru_stime)};
    // A sanitizer may report and let the program go on, so a normal exit doesn't prove a clean
    // run.
    const bool sanitizer_spoke = outcome.errors.find("Sanitizer") != std::string::npos ||
                                 outcome.errors.find("runtime error") != std::string::npos;
    EXPECT_TRUE(WIFEXITED(status) && !sanitizer_spoke) << "the box crashed:\n" << outcome.errors;
    for (const std::string& name : screenshots_in(lines)) keep_screenshot(beside(name), name);
    return outcome;
}
