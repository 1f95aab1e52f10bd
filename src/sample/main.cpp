// make-sample-drive DIR: writes an installation to try the station on.

#include <cstdio>
#include <filesystem>

#include "sample/installation.h"

namespace {

// Gives the exit code, so that main can report and return in one statement.
int fail(const std::string& message) {
    std::fprintf(stderr, "make-sample-drive: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    // A leading hyphen is refused, so a mistyped option doesn't become a folder.
    if (argc != 2 || argv[1][0] == '-') return fail("usage: make-sample-drive DIR");
    const std::string folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const bool empty = !error && std::filesystem::is_empty(folder, error);
    // Comes before the test of empty, which is also false after an error: a folder that can't be
    // made would otherwise be reported as not empty.
    if (error) return fail("cannot make " + folder + ": " + error.message());
    if (!empty) return fail(folder + " is not empty, and an existing drive is never overwritten");
    return install_sample(folder) ? 0 : fail("cannot write to " + folder);
}
