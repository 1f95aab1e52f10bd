#include "common/records/archive_directory.h"

#include "common/text/text.h"
#include "platform/files.h"

namespace {

constexpr size_t COUNTER_BYTES_READ = 64;

// 0 unless the counter can be believed. At the last number there is no next one to show that
// the counter is stale, and a damaged counter cut to 16 bits lands there too, so only the
// directory can tell.
int counted_number(const ArchiveDirectory& archive) {
    Text<COUNTER_BYTES_READ> counter;
    if (!File::open(archive.counter_path()).read(bytes_of(counter))) return 0;
    const uint16_t number = leading_number(counter.view());
    if (number >= ARCHIVE_LAST_NUMBER) return 0;
    const bool stale = file_probe(archive.report_path(number + 1)) != FileStatus::not_found;
    return stale ? 0 : number;
}

}  // namespace

std::string ArchiveDirectory::named_path(const std::string& base_name) const {
    return path + base_name + (extension.empty() ? "" : "." + extension);
}

std::optional<int> archive_highest_number(const ArchiveDirectory& archive) {
    if (!archive.is_directory()) return std::nullopt;
    int highest = counted_number(archive);
    if (highest > 0) return highest;

    const DirectorySearch search = directory_search(archive.path + "*.*");
    if (search.status == FileStatus::failed) return std::nullopt;
    for (const std::string& name : search.names) {
        // A foreign file with a larger number, a date perhaps, must not close the archive.
        const int number = leading_number(name);
        if (number <= ARCHIVE_LAST_NUMBER) highest = std::max(highest, number);
    }
    return highest;
}

bool archive_write_counter(const ArchiveDirectory& archive, int highest) {
    if (!archive.is_directory()) return false;
    const std::string text = std::to_string(highest);
    return file_replace(archive.counter_path(), bytes_of_text(text)) == FileStatus::ok;
}
