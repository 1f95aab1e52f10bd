/*
 * Rebuilds the archive's index from its report files. Each file gets its canonical name, is loaded
 * and identified, and puts a record into an index held in memory, which is written in one go after
 * the last file. The counter file follows with the highest number indexed. Discarding the old
 * index and counter is a separate step.
 */
#include "archive/reindex/full.h"

#include "archive/archive_log.h"
#include "archive/identify/identify.h"
#include "archive/reindex/archive_files.h"
#include "common/records/archive_index.h"
#include "common/text/text.h"
#include "platform/files.h"

namespace {

constexpr const char* NO_INDEX_CREATED = "Failed to create DB file.";

// What the files of one run share. The index starts at its usual size and only grows, and the
// caller's counters are updated in place, so that a progress callback can read them.
struct FullRun {
    const ArchiveDirectory& archive;
    FullCounters& counters;
    std::vector<ArchiveIndexRecord> index = std::vector<ArchiveIndexRecord>(ARCHIVE_INDEX_RECORDS);
    int highest = 0;
    StudyCatalog catalog;
};

bool same_path(std::string_view a, std::string_view b) {
    return text_lower(a) == text_lower(b);
}

// Gives the file the archive's extension, and returns the path that it should have.
std::string give_canonical_name(FullRun& run, const std::string& name) {
    const std::string path = run.archive.path + name;
    // Cuts at the first dot; a name without one is kept whole.
    std::string canonical = run.archive.named_path(name.substr(0, name.find('.')));
    if (same_path(path, canonical)) return canonical;
    if (archive_rename(run.archive, path, canonical, "")) {
        ++run.counters.renamed;
        // Offsets the increment in add_record, so a renamed file that is indexed counts as renamed
        // and not as processed.
        --run.counters.processed;
    } else {
        ++run.counters.renames_failed;
    }
    return canonical;
}

// A file such as 12OLD has the number 12 too, but must not push report 12 out of the index.
bool has_place(const FullRun& run, int number, const std::string& path) {
    if (number > ARCHIVE_LAST_NUMBER) return false;
    // A number past the end of the index is free, as add_record makes room for it. If 12OLD comes
    // first, report 12 still replaces it; if it comes second, it is turned away.
    const bool taken = number < std::ssize(run.index) && run.index[number].in_use();
    return !taken || same_path(path, run.archive.report_path(number));
}

void add_record(FullRun& run, int number, const ArchiveIndexRecord& record) {
    if (number >= std::ssize(run.index)) run.index.resize(number + 1);
    run.index[number] = record;
    run.highest = std::max(run.highest, number);
    ++run.counters.processed;
}

void index_file(FullRun& run, const std::string& name) {
    const std::string path = give_canonical_name(run, name);
    ++run.counters.examined;

    const std::optional<ArchivedReport> report = archived_report_load(path);
    const auto study = report ? identified_study_number(*report, run.catalog) : std::nullopt;
    // Logged both for a file that can't be loaded and for a report whose study isn't found, but
    // only the former counts as unidentified and ends here.
    if (!study) archive_log_line("ARCHKEEP failed, filename \"" + name + "\"");
    if (!report) {
        ++run.counters.unidentified;
        return;
    }

    // Without its protocol a report must still be found by its patient.
    const int number = leading_number(name);
    // Keeps record 0 unused and negative numbers away from the index.
    if (number < 1) return;
    if (has_place(run, number, path)) {
        add_record(run, number, archive_index_record(report->header.patient, study.value_or(0)));
    } else {
        archive_log_line(text_printf("Failed to write record %i to database.", number));
    }
}

bool write_index(const std::vector<ArchiveIndexRecord>& index) {
    // The records are written as they lie in memory, so ArchiveIndexRecord must be exactly
    // ARCHIVE_RECORD_SIZE bytes long.
    const std::span bytes(reinterpret_cast<const uint8_t*>(index.data()),
                          index.size() * ARCHIVE_RECORD_SIZE);
    return file_replace(ARCHIVE_INDEX_PATH, bytes) == FileStatus::ok;
}

void write_counter(const ArchiveDirectory& archive, int highest) {
    if (!archive_write_counter(archive, highest)) archive_log_line("Failed to create 0 file.");
}

}  // namespace

bool reindex_discard(const ArchiveDirectory& archive) {
    file_remove(archive.counter_path());
    const FileStatus status = file_remove(ARCHIVE_INDEX_PATH);
    // An index that wasn't there is as good as one removed.
    if (status == FileStatus::ok || status == FileStatus::not_found) return true;
    archive_log_line(NO_INDEX_CREATED);
    write_counter(archive, 0);  // which says: search the directory
    return false;
}

bool reindex_full(const ArchiveDirectory& archive, FullCounters& counters,
                  const Progress& progress) {
    FullRun run{archive, counters};
    const auto names = archive_file_names(archive);
    if (names) {
        for (const std::string& name : *names) {
            index_file(run, name);
            progress();
        }
    }
    // A directory that can't be searched leaves no index written and a counter of 0, while an
    // empty one still gets an index without reports.
    const bool written = names && write_index(run.index);
    if (!written) archive_log_line(NO_INDEX_CREATED);
    write_counter(archive, run.highest);
    return written;
}
