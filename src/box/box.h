// The box: a PC with the station's devices around it, that runs one program.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

constexpr int BOX_EXIT_TIMED_OUT = 124;
constexpr int BOX_EXIT_ERROR = 125;

// How long the box waits, on its clock, for a program that hasn't started or hasn't ended: from
// its own start, and from a script's last line.
constexpr int BOX_PATIENCE_SECONDS = 10;

struct BoxOptions {
    std::map<char, std::string> drives;
    std::map<uint16_t, std::string> ttys;  // by port
    std::string printer;
    std::string script;
    std::string trace;
    bool resident = false;
    std::vector<std::string> program = {"STATION"};  // with its arguments
    std::string modules_folder;

    // Called once the devices are wired, before the program starts.
    std::function<void()> when_wired;
};

// Ends the process with the program's exit code.
[[noreturn]] void box_run(const BoxOptions& options);

// Ends the process with one line on standard error.
[[noreturn]] void box_fail(const std::string& message);
