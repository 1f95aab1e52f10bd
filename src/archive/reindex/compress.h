// The compression: renumbers the reports so that their numbers run without gaps.
#pragma once

#include "archive/reindex/counters.h"
#include "common/records/archive_directory.h"

// It only ever renames, so it can be cut short anywhere and run again. False when the directory
// can't be searched.
bool reindex_compress(const ArchiveDirectory& archive, CompressCounters& counters,
                      const Progress& progress);
