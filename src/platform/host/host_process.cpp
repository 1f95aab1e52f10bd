/*
 * Runs a host program as a child process and waits for it to end. run_host_process puts the drives
 * into the environment, start spawns the child in the folder of drive C, and wait_for turns its
 * end into an exit code. The environment has to be ready before the spawn, which passes it on.
 * Drive C must be mounted, as at() throws otherwise.
 */
#include "platform/host/host_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "platform/host/drives.h"
#include "platform/host/machine.h"

namespace {

constexpr int EXIT_CODE_OF_SIGNAL_0 = 128;

int wait_for(pid_t child) {
    // The simulated clock doesn't move meanwhile, so that runs repeat. The window stays alive.
    const int options = machine_is_simulated() ? 0 : WNOHANG;
    int status = 0;
    for (pid_t ended = 0; ended != child;) {
        // With WNOHANG this gives 0 while the child runs, and the loop looks again 2 ms later. An
        // interrupted wait is simply repeated.
        ended = waitpid(child, &status, options);
        if (ended == 0) machine_wait_until(machine_now() + 2 * MILLISECOND);
        if (ended < 0 && errno != EINTR) return EXIT_CODE_OF_SIGNAL_0;
    }
    // Exit code 3 stays 3; a child killed by signal 9 gives 137, as in a shell.
    return WIFEXITED(status) ? WEXITSTATUS(status) : EXIT_CODE_OF_SIGNAL_0 + WTERMSIG(status);
}

int start(pid_t& child, const std::string& host_path, char* const* argv) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, mounted_drives().at('C').c_str());

    // The box ignores SIGPIPE; its children should not inherit that.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    // Without this flag the set of signals above has no effect.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    const int error = posix_spawn(&child, host_path.c_str(), &actions, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

}  // namespace

bool is_host_executable(const std::string& host_path) {
    // O_NONBLOCK keeps the opening of a pipe without a writer from hanging.
    const int file = open(host_path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file < 0) return false;
    std::array<char, 4> start{};
    const bool readable = read(file, start.data(), start.size()) > 0;
    close(file);
    // The array starts as zeros, so a file shorter than four bytes can still match "#!".
    const std::string_view magic(start.data(), start.size());
    return readable && (magic == "\177ELF" || magic.starts_with("#!"));
}

SpawnResult run_host_process(const std::string& host_path, Arguments arguments) {
    for (const auto& [letter, folder] : mounted_drives()) {
        setenv((std::string("STATION_DRIVE_") + letter).c_str(), folder.c_str(), 1);
    }
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    // The null ends the list for the child; the other entries point into `arguments` and copy
    // nothing.
    argv.push_back(nullptr);

    pid_t child = 0;
    if (const int error = start(child, host_path, argv.data())) {
        // Every error but EACCES, a missing file included, is reported as DOS_BAD_FORMAT.
        return {.error = error == EACCES ? DOS_ACCESS_DENIED : DOS_BAD_FORMAT};
    }
    return {.exit_code = wait_for(child)};
}
