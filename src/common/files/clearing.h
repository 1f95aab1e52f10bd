// Emptying directories. An empty path deletes nothing, and failures are passed over.
#pragma once

#include <string>

#include "common/gate/print_queue.h"

constexpr std::string_view EXPORT_LOCK_NAME = "lock.fil";

// False when the directory couldn't be searched, or a file in it couldn't be removed.
bool directory_clear(const std::string& path);

// Spares every file whose name contains the lock file's.
void export_directory_clear(const std::string& path);

// Empties C:\TEMP\ but for the print jobs that are still waiting.
void temp_directory_clear(const PrintQueueBlock& queue);
