#include "common/files/clearing.h"

#include "common/records/paths.h"
#include "common/records/setup_block.h"
#include "platform/files.h"

namespace {

// Whether every file that isn't spared went. A path without its closing backslash would empty the
// directory above of every file whose name begins as the path ends.
template <class Spare>
bool clear_except(const std::string& path, Spare spare) {
    if (path.empty()) return true;
    if (!setup_names_directory(path)) return false;
    const DirectorySearch found = directory_search(path + "*.*");
    bool emptied = found.status == FileStatus::ok;
    for (const std::string& name : found.names) {
        if (spare(name)) continue;
        const FileStatus removed = file_remove(path + name);
        emptied = emptied && (removed == FileStatus::ok || removed == FileStatus::not_found);
    }
    return emptied;
}

}  // namespace

bool directory_clear(const std::string& path) {
    return clear_except(path, [](const std::string&) { return false; });
}

void export_directory_clear(const std::string& path) {
    clear_except(path, [](const std::string& name) {
        return text_lower(name).find(EXPORT_LOCK_NAME) != std::string::npos;
    });
}

void temp_directory_clear(const PrintQueueBlock& queue) {
    clear_except(TEMP_DIR, [&](const std::string& name) {
        const int slot = leading_number(name);
        return slot >= 0 && slot < PRINT_SLOTS && name == print_file_name(slot) &&
               queue.slots[slot].waiting();
    });
}
