/*
 * Lists the files of an archive directory and renames them one at a time, keeping the counter file
 * out of both.
 */
#include "archive/reindex/archive_files.h"

#include "archive/archive_log.h"
#include "common/text/text.h"
#include "platform/files.h"
#include "platform/programs.h"

std::optional<std::vector<std::string>> archive_file_names(const ArchiveDirectory& archive) {
    DirectorySearch search = directory_search(archive.path + "*.*");
    if (search.status == FileStatus::failed) return std::nullopt;
    // The counter's path starts with the directory's, so cutting that length off leaves the bare
    // name as the search lists it.
    std::erase(search.names, archive.counter_path().substr(archive.path.size()));
    return std::move(search.names);
}

bool archive_rename(const ArchiveDirectory& archive, const std::string& from, const std::string& to,
                    const char* log_prefix) {
    // The counter's name is refused before the disk is touched, and is logged like a name already
    // in use.
    const FileStatus status =
        to == archive.counter_path() ? FileStatus::exists : file_rename(from, to);
    if (status == FileStatus::ok) return true;
    const DosError error = status == FileStatus::not_found ? DOS_FILE_NOT_FOUND : DOS_ACCESS_DENIED;
    archive_log_line(text_printf("%sError renaming %s to %s (errno %i).\r\n", log_prefix,
                                 from.c_str(), to.c_str(), error));
    return false;
}
