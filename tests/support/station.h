// Runs programs in a box on a scratch drive. Each run is a forked process on the simulated clock,
// and a crash or a sanitizer's finding in it fails the test.
//
// A script's lines may also be parted by "; ". "screenshot NAME" is read back with screen(NAME),
// and kept as a PNG in the folder that $STATION_SHOTS names, if it is set.
#pragma once

#include <map>

#include "box/box.h"
#include "platform/programs.h"
#include "support/file_fault.h"
#include "support/scratch_drive.h"
#include "support/screen.h"

constexpr uint16_t MODULE_PORT = 0x3f8;

struct Outcome {
    int exit_code = 0;  // BOX_EXIT_TIMED_OUT when the program outlasted its script
    std::string output;
    std::string errors;
    std::vector<std::string> trace;
    int file_operations = 0;
    double cpu_seconds = 0;

    // The "run" and "end" lines of the trace.
    std::vector<std::string> programs() const;

    // What was sent on a port from the program's first start on; by anyone, without a name.
    Bytes sent(std::string_view since_start_of = "", uint16_t port = MODULE_PORT) const;

    // As of the last program that ended.
    int result_word() const;
};

class Station : public ScratchDrive {
public:
    using Program = std::vector<std::string>;

    Outcome run(const Program& program, std::string_view script = "");
    Outcome run_resident(const Program& program, std::string_view script = "");

    // Runs a function as a child of the shell, bound to the gate. Its EXPECTs count for the test.
    Outcome run_child(std::string_view script, const std::function<void()>& child);

    // The same without a shell.
    Outcome run_alone(std::string_view script, const std::function<void()>& program);

    Screen screen(std::string_view name) const { return Screen(beside(name)); }

    // What the following runs get: options such as `ttys` and `when_wired`, a hook on their file
    // operations, stand-ins for programs of C:\PROGRAMS\, and what the test does while they run.
    BoxOptions options;
    FileFaultHook file_fault;
    std::map<std::string, std::function<int(Arguments)>> stand_ins;
    std::function<void(int box_pid)> meanwhile;

private:
    Outcome run_box(const Program& program, std::string_view script, bool resident);
    Outcome run_function(std::string_view script, const std::function<void()>& body, bool resident);
    [[noreturn]] void become_box(const Program& program, bool resident, int& file_operations) const;
};
