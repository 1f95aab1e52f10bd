// The files of an archive directory, as Full Reindex and the compression go through them.
#pragma once

#include <vector>

#include "common/records/archive_directory.h"

// All but the counter file. None when the directory is there and can't be searched.
std::optional<std::vector<std::string>> archive_file_names(const ArchiveDirectory& archive);

// Never overwrites a file, nor takes the counter's name. A failure is logged after `log_prefix`.
bool archive_rename(const ArchiveDirectory& archive, const std::string& from, const std::string& to,
                    const char* log_prefix);
