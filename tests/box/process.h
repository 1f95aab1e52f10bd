// A host process that a test starts from a shell line, with its output in a file.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>
#include <utility>

#include "support/scratch_drive.h"

inline const std::string STATIONBOX = STATION_BUILD_DIR "/bin/stationbox";

class Process {
public:
    Process(const std::string& line, std::string output_path)
        : output_path_(std::move(output_path)), pid_(fork()) {
        if (pid_ != 0) return;
        execl("/bin/sh", "sh", "-c", ("exec " + line + " >" + output_path_ + " 2>&1").c_str(),
              nullptr);
        _exit(127);
    }
    Process(const Process&) = delete;
    ~Process() {
        signal(SIGTERM);
        wait();
    }

    void signal(int number) const {
        if (pid_ > 0) kill(pid_, number);
    }

    // The exit code, or minus the signal that ended it.
    int wait() {
        if (pid_ > 0) waitpid(std::exchange(pid_, 0), &status_, 0);
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : -WTERMSIG(status_);
    }

    std::string output() const { return host_file_text(output_path_); }

private:
    std::string output_path_;
    pid_t pid_;
    int status_ = 0;
};

// False when it hasn't come about within half a minute.
template <class Condition>
bool eventually(Condition condition) {
    for (int tries = 0; tries < 600; ++tries) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}
