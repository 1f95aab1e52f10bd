// Full Reindex: a new index and a new counter from the reports themselves.
//
// The old index is removed before any report is renamed, and the new one appears whole at the end.
// So an interrupted run leaves no index, which the search reports, and never a wrong one.
#pragma once

#include "archive/reindex/counters.h"
#include "common/records/archive_directory.h"

// Comes first, and before the compression too. When it fails, no report may be renamed.
bool reindex_discard(const ArchiveDirectory& archive);

// False when no index came of it.
bool reindex_full(const ArchiveDirectory& archive, FullCounters& counters,
                  const Progress& progress);
