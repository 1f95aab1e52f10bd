// Failing file operations, or killing the process at one.
#pragma once

#include <unistd.h>

#include <utility>

#include "platform/host/file_faults.h"

constexpr int EXIT_KILLED = 137;

// Operations are counted from 1.
inline FileFaultHook fail_nth_operation(int n) {
    return [n](FileOperation, std::string_view) mutable { return --n == 0; };
}

// Every operation from the Nth on, as on a disk that has filled up.
inline FileFaultHook fail_from_nth_operation(int n) {
    return [n](FileOperation, std::string_view) mutable { return --n <= 0; };
}

// Only for a box: its process ends on the spot, with EXIT_KILLED.
inline FileFaultHook kill_at_nth_operation(int n) {
    return [n](FileOperation, std::string_view) mutable {
        if (--n == 0) _exit(EXIT_KILLED);
        return false;
    };
}

// Every operation of one kind on the paths that end like this, in any case.
FileFaultHook fail_every(FileOperation operation, std::string_view path_ending);

// The opens of the files whose paths end like this: the first `passed` of them go through, the
// `failed` after them fail, and the rest go through again.
FileFaultHook fail_opens_after(std::string_view path_ending, int passed, int failed);

// Applies a hook to the test's own process for as long as it lives.
class FileFault {
public:
    explicit FileFault(FileFaultHook hook) {
        file_set_fault_hook(
            [this, hook = std::move(hook)](FileOperation operation, std::string_view path) {
                const bool fails = hook(operation, path);
                struck_ = struck_ || fails;
                return fails;
            });
    }
    FileFault(const FileFault&) = delete;
    ~FileFault() { file_set_fault_hook(nullptr); }

    bool struck() const { return struck_; }

private:
    bool struck_ = false;
};
