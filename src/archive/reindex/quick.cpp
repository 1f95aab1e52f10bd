/*
 * Walks through the index file from record 1, checks each record's checksum, compares a record in
 * use with the head of its report, and writes a new one over it where they disagree. The helpers
 * share one QuickRun, and the bool they return means go on or stop the whole run. Records are read
 * one after another without a seek, so the file position is part of the shared state: a repair has
 * to leave it just behind the record it wrote.
 */
#include "archive/reindex/quick.h"

#include "archive/archive_log.h"
#include "archive/identify/identify.h"
#include "common/records/archive_index.h"
#include "common/text/text.h"
#include "platform/files.h"

namespace {

struct QuickRun {
    const ArchiveDirectory& archive;
    QuickCounters& counters;
    File index;
    StudyCatalog catalog;
};

// An unreadable report may well be sound. Its record is never cleared, for the search would then
// pass it by without a word.
enum class ReportState : uint8_t { sound, missing, too_short, unreadable };

// Reads no more of the report than a record holds.
ReportState read_patient(const std::string& path, PatientBlock& patient) {
    File file = File::open(path);
    if (file.status() == FileStatus::not_found) return ReportState::missing;
    // A file that is there but did not open passes both tests, and report_read_head decides. The
    // patient is filled in for a sound report only.
    if (file && file.size() < REPORT_HEADER_SIZE) return ReportState::too_short;
    const std::optional<PatientBlock> head = report_read_head(std::move(file));
    if (head) patient = *head;
    return head ? ReportState::sound : ReportState::unreadable;
}

bool write_record(QuickRun& run, int number, const ArchiveIndexRecord& record) {
    // Record 0 takes a place too, so record 3 starts at 3 * ARCHIVE_RECORD_SIZE. The write ends
    // where check_next_record reads on.
    run.index.seek(number * ARCHIVE_RECORD_SIZE);
    if (run.index.write(bytes_of(record))) return true;
    archive_log_line(text_printf("Failed to write record %i to database.", number));
    return false;
}

bool rebuild_record(QuickRun& run, int number, const PatientBlock& patient) {
    const auto report = archived_report_load(run.archive.report_path(number));
    // A report that cannot be loaded or identified still gets its record, with study number 0.
    const int study = report ? identified_study_number(*report, run.catalog).value_or(0) : 0;
    return write_record(run, number, archive_index_record(patient, study));
}

bool stop_at_unreadable_report(int number) {
    archive_log_line(text_printf("Failed to read QVR file number %i.", number));
    return false;
}

bool repair_checksum(QuickRun& run, int number) {
    ++run.counters.checksums_repaired;
    archive_log_line(text_printf("Checksum failed on record %i.", number));
    PatientBlock patient;
    const ReportState state = read_patient(run.archive.report_path(number), patient);
    if (state == ReportState::sound) return rebuild_record(run, number, patient);
    // Unlike in verify_entry, a missing report doesn't stop the run: a damaged record can't be
    // relied on to say that it was in use.
    if (state == ReportState::missing) return write_record(run, number, {});
    if (state == ReportState::too_short) write_record(run, number, {});
    return stop_at_unreadable_report(number);
}

bool verify_entry(QuickRun& run, int number, const ArchiveIndexRecord& record) {
    ++run.counters.enabled;
    PatientBlock patient;
    switch (read_patient(run.archive.report_path(number), patient)) {
    case ReportState::sound: break;
    case ReportState::unreadable: return stop_at_unreadable_report(number);
    case ReportState::missing:
        archive_log_line(text_printf("QVR file missing, record number %i.", number));
        ++run.counters.removed_no_file;
        write_record(run, number, {});
        return false;
    case ReportState::too_short:
        archive_log_line(text_printf("QVR filesize incorrect, file number %i.", number));
        ++run.counters.removed_for_size;
        write_record(run, number, {});
        return false;
    }

    if (archive_index_describes(record, patient)) {
        ++run.counters.verified;
        return true;
    }
    ++run.counters.mismatched;
    archive_log_line(text_printf("Verification failed on record %i.", number));
    // After a mismatch the run goes on, provided that the new record could be written.
    return rebuild_record(run, number, patient);
}

bool check_next_record(QuickRun& run, int number) {
    ++run.counters.checked;
    ArchiveIndexRecord record;
    if (!run.index.read_exactly(bytes_of(record))) {
        archive_log_line(text_printf("Failed to read record %i from Databse.", number));
        return false;
    }
    // The checksum comes first, since in_use() means nothing on damaged bytes. A record that fails
    // it is counted neither as enabled nor as disabled.
    if (!db_record_checksum(record)) return repair_checksum(run, number);
    if (record.in_use()) return verify_entry(run, number, record);
    ++run.counters.disabled;
    return true;
}

}  // namespace

bool reindex_quick(const ArchiveDirectory& archive, QuickCounters& counters,
                   const Progress& progress) {
    QuickRun run{archive, counters, File::update(ARCHIVE_INDEX_PATH)};
    if (!run.index) return false;
    // Read only to get past record 0, so that the loop finds record 1 next.
    if (ArchiveIndexRecord unused; !run.index.read_exactly(bytes_of(unused))) {
        archive_log_line("Failed to read 0 record from Database.");
        return false;
    }
    for (int number = 1; number <= counters.highest; ++number) {
        if (!check_next_record(run, number)) return false;
        progress();
    }
    // A write that fails only when it is flushed still makes the run fail.
    return run.index.flush();
}
