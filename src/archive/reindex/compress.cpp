/*
 * Closes the gaps in the numbering by walking the slots upwards from the count so far: a slot that
 * has its file is passed, and an empty one gets the next listed file with a higher number.
 */
#include "archive/reindex/compress.h"

#include "archive/reindex/archive_files.h"
#include "common/text/text.h"
#include "platform/files.h"

namespace {

// A file with another extension counts as lying just beyond the slots, so it is moved into one.
long number_of(const ArchiveDirectory& archive, std::string_view name, long slots) {
    const size_t dot = name.find('.');
    const std::string_view extension = dot == std::string_view::npos ? "" : name.substr(dot + 1);
    const bool numbered = text_lower(extension) == text_lower(archive.extension);
    return numbered ? leading_number(name) : slots + 1;
}

}  // namespace

bool reindex_compress(const ArchiveDirectory& archive, CompressCounters& counters,
                      const Progress& progress) {
    const auto names = archive_file_names(archive);
    if (!names) return false;

    long& slots = counters.slots;
    // The names are listed once, but each slot is probed on disk. With files 1, 3 and 5, slot 1 is
    // passed, 3 becomes 2, slot 3 is then found empty, and 5 becomes 3.
    for (auto next = names->begin(); next != names->end(); progress()) {
        const std::string slot_path = archive.report_path(slots + 1);
        if (file_probe(slot_path) == FileStatus::ok) {
            ++slots;
            continue;
        }
        // The search resumes where it stopped: a name passed over has a number within the slots,
        // which only grow.
        next = std::find_if(next, names->end(), [&](const std::string& name) {
            return number_of(archive, name, slots) > slots;
        });
        if (next == names->end()) break;
        archive_rename(archive, archive.path + *next++, slot_path, "Compress: ");
        ++slots;
    }
    return true;
}
