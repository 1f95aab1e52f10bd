// Emptying directories. An empty path deletes nothing, nor does one that isn't a directory's, and
// failures are passed over.
#pragma once

#include <string>

#include "common/gate/print_queue.h"

constexpr std::string_view EXPORT_LOCK_NAME = "lock.fil";

// False when the directory couldn't be searched, a file in it couldn't be removed, or the path
// isn't a directory's.
bool directory_clear(const std::string& path);

// Spares every file whose name contains the lock file's.
void export_directory_clear(const std::string& path);

// Empties C:\TEMP\ but for the print jobs that are still waiting.
void temp_directory_clear(const PrintQueueBlock& queue);
