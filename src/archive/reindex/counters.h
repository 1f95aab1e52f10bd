// What the three reindexing runs count, and how they let a screen keep up with them.
#pragma once

#include <functional>

struct QuickCounters {
    long highest = 0;
    long checked = 0;
    long checksums_repaired = 0;
    long disabled = 0;
    long enabled = 0;
    long verified = 0;
    long mismatched = 0;
    long removed_for_size = 0;
    long removed_no_file = 0;
};

struct FullCounters {
    long estimate = 0;
    long examined = 0;
    long unidentified = 0;
    long processed = 0;  // indexed under the name that they had
    long renamed = 0;
    long renames_failed = 0;
};

struct CompressCounters {
    long estimate = 0;
    long slots = 0;
};

// A run calls it after each record or file.
using Progress = std::function<void()>;
