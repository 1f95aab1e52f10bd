// Rendering a report into a print file and handing that to the shell's spooler.
#pragma once

#include "exam/store/failure.h"

struct PrintOptions {
    bool mono = true;
    int copies = 1;
};

Failure print_queue_report(const std::string& path, const PrintOptions& options);

// For a report that STRIPOUT has just made.
inline Failure strip_queue(const std::string& path) {
    return print_queue_report(path, {.mono = true, .copies = 1});
}
