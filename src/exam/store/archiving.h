// Moving a finished exam from the data directory into the archives.
#pragma once

#include "common/records/setup_block.h"
#include "exam/store/failure.h"

// Why archiving may not go by the record: an archive path that isn't a directory's, named as
// System Data names it. A copy would land beside the directory, or wherever the program stands.
Failure archive_paths_refuse(const SetupBlock& setup);

// The exam is deleted last, once every archive has its report on the disk and a search can find
// it. After a failure it is still whole; a copy that archive 1 has taken in full stays there.
bool archive_exam(const SetupBlock& setup, const std::string& report_name);
