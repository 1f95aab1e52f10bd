// The reindexer's menu, and its three operations as the operator sees them.
#pragma once

#include "common/records/archive_directory.h"

// Returns at Exit. The gate has to be bound.
void reindex_screen(const ArchiveDirectory& archive);
