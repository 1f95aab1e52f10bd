// Starting programs and waiting for them.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// A program's argument vector; the first entry is the path by which it was started.
using Arguments = std::span<const std::string>;

// Marks a program's entry: PROGRAM_ENTRY int splash_main(Arguments arguments).
#define PROGRAM_ENTRY extern "C" [[gnu::visibility("default")]]

enum DosError {
    DOS_OK = 0,
    DOS_FILE_NOT_FOUND = 2,
    DOS_ACCESS_DENIED = 5,
    DOS_OUT_OF_MEMORY = 8,
    DOS_BAD_FORMAT = 11,
};

struct SpawnResult {
    int exit_code = 0;
    DosError error = DOS_OK;

    bool started() const { return error == DOS_OK; }
    int code_or_minus_error() const { return started() ? exit_code : -error; }
};

// Runs the program that the first entry names. A bare name is also looked for in C:\PROGRAMS\.
SpawnResult spawn_and_wait(const std::vector<std::string>& arguments);

// The command interpreter: DATE, TIME, PAUSE, or a program with its words as arguments.
void run_command(std::string_view line);
