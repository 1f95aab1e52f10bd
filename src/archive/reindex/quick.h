// Quick Reindex: verifies each record of the index against its report, and repairs it in place.
#pragma once

#include "archive/reindex/counters.h"
#include "common/records/archive_directory.h"

// Checks the records up to `counters.highest`. False when it had to stop: only a Full Reindex
// helps then.
bool reindex_quick(const ArchiveDirectory& archive, QuickCounters& counters,
                   const Progress& progress);
