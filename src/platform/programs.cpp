/*
 * Resolves a DOS path to something runnable, runs it and waits for its result. A host executable
 * on a drive comes first; failing that, the name is looked up among the built-in functions and
 * then as a loadable module. Whichever is found runs inside watched(), which reports start and end
 * through the hooks that loader() shares.
 */
#include "platform/programs.h"

#include <optional>

#include "platform/host/dos_names.h"
#include "platform/host/drives.h"
#include "platform/host/host_process.h"
#include "platform/host/loader.h"
#include "platform/host/machine.h"

namespace {

constexpr std::string_view PROGRAMS_DIRECTORY = "C:\\PROGRAMS\\";
constexpr std::string_view EXTENSION = ".EXE";

struct ProgramPath {
    std::string directory;
    std::string name;  // bare: without the extension
};

// Upper-casing comes first, so "c:\programs\splash.exe" also loses its extension and gives
// "C:\PROGRAMS\" and "SPLASH".
ProgramPath split(std::string_view given) {
    std::string path = dos_upper(given);
    if (path.ends_with(EXTENSION)) path.resize(path.size() - EXTENSION.size());
    const size_t name_start = dos_name_start(path);
    return {path.substr(0, name_start), path.substr(name_start)};
}

std::optional<std::string> find_on_drive(const ProgramPath& program) {
    // split() took the extension off, so both spellings are tried; in one directory a file without
    // extension wins over the .EXE.
    for (const std::string_view extension : {std::string_view(), EXTENSION}) {
        const HostPath found = host_path(program.directory + program.name + std::string(extension));
        if (found.status == FileStatus::ok && is_host_executable(found.path)) return found.path;
    }
    return std::nullopt;
}

template <class Body>
SpawnResult watched(const std::string& name, Arguments arguments, Body body) {
    if (loader().on_start) loader().on_start(name, arguments);
    const SpawnResult result = body();
    // A failed start is reported as a negative number: DOS_FILE_NOT_FOUND arrives as -2.
    if (loader().on_end) loader().on_end(name, result.code_or_minus_error());
    machine_note_work();
    return result;
}

// The module exports its entry in lower case: SPLASH becomes splash_main.
std::string entry_name(std::string name) {
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return name + "_main";
}

SpawnResult run_own_program(const std::string& name, Arguments arguments) {
    if (const auto found = loader().built_in.find(name); found != loader().built_in.end()) {
        return watched(name, arguments, [&] { return SpawnResult{found->second(arguments)}; });
    }
    DosError error = DOS_OK;
    const LoadedModule module = module_load(name, error);
    // Failures up to here return before watched(), so neither the start nor the end hook hears of
    // them.
    if (!module) return {.error = error};
    const auto entry =
        reinterpret_cast<int (*)(Arguments)>(module_symbol(module, entry_name(name)));
    if (entry == nullptr) return {.error = DOS_BAD_FORMAT};
    return watched(name, arguments, [&] { return SpawnResult{entry(arguments)}; });
}

}  // namespace

SpawnResult spawn_and_wait(const std::vector<std::string>& arguments) {
    if (loader().before_spawn) loader().before_spawn();
    machine_note_work();
    ProgramPath program = split(arguments.empty() ? "" : arguments[0]);
    if (program.name.empty()) return {.error = DOS_FILE_NOT_FOUND};

    std::optional<std::string> on_drive = find_on_drive(program);
    if (!on_drive && program.directory.empty()) {
        // The directory is kept even if this search fails too, since it is what lets a bare name
        // past the last check below.
        program.directory = PROGRAMS_DIRECTORY;
        on_drive = find_on_drive(program);
    }
    if (on_drive) {
        return watched(program.name, arguments,
                       [&] { return run_host_process(*on_drive, arguments); });
    }
    if (program.directory != PROGRAMS_DIRECTORY) return {.error = DOS_FILE_NOT_FOUND};
    return run_own_program(program.name, arguments);
}
