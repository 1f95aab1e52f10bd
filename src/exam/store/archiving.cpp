#include "exam/store/archiving.h"

#include "common/records/archive_directory.h"
#include "common/records/archive_index.h"
#include "common/text/text.h"
#include "exam/store/data_directory.h"

namespace {

// The number that the copy got.
std::optional<int> store_copy(const ArchiveDirectory& archive, std::span<const uint8_t> report) {
    const std::optional<int> highest = archive_highest_number(archive);
    if (!highest || *highest >= ARCHIVE_LAST_NUMBER) return std::nullopt;
    const int number = *highest + 1;
    if (file_publish(archive.report_path(number), report) != FileStatus::ok) return std::nullopt;
    return number;
}

// Writing past the end of such an index would make the records it has lost look empty.
bool lacks_earlier_records(const File& index, size_t number) {
    const size_t records = index.size() / ARCHIVE_RECORD_SIZE;
    return number > 1 && records < std::min(number, ARCHIVE_INDEX_RECORDS);
}

// Whether a search will find the report. It gets past a missing or cut index by itself. The index
// describes archive 1 by number, so a record for a copy outside it would describe another file.
bool enter_in_index(const ArchiveDirectory& archive, int number, const ArchiveIndexRecord& record) {
    if (!archive.is_directory()) return false;
    File index = File::update(ARCHIVE_INDEX_PATH);
    if (!index) return index.status() == FileStatus::not_found;
    if (lacks_earlier_records(index, number)) return true;
    index.seek(number * ARCHIVE_RECORD_SIZE);
    return index.write(bytes_of(record)) && index.flush();
}

// The counter comes last: whatever a failure leaves in the index then lies beyond the highest
// number, where nobody reads. A counter that isn't written is seen to be stale.
bool store_and_index(const ArchiveDirectory& archive, std::span<const uint8_t> report,
                     int study_number) {
    const std::optional<int> number = store_copy(archive, report);
    if (!number) return false;
    const PatientBlock patient = record_at<ReportHeader>(report, 0)->patient;
    if (!enter_in_index(archive, *number, archive_index_record(patient, study_number))) {
        file_remove(archive.report_path(*number));
        return false;
    }
    archive_write_counter(archive, *number);
    return true;
}

bool store_second_copy(const ArchiveDirectory& archive, std::span<const uint8_t> report) {
    if (archive.path.empty()) return true;
    const std::optional<int> number = store_copy(archive, report);
    if (number) archive_write_counter(archive, *number);
    return number.has_value();
}

}  // namespace

Failure archive_paths_refuse(const SetupBlock& setup) {
    if (!archive_1(setup).is_directory()) return setup_path_refusal("Archive Path 1");
    const ArchiveDirectory second = archive_2(setup);
    if (!second.path.empty() && !second.is_directory()) return setup_path_refusal("Archive Path 2");
    return std::nullopt;
}

// The paths are asked before anything is copied: an exam that archive 2 can't take stays in the
// data directory, and would go into archive 1 once more at the next try.
bool archive_exam(const SetupBlock& setup, const std::string& report_name) {
    if (archive_paths_refuse(setup)) return false;
    std::vector<uint8_t> report;
    const std::optional<TestDataRecord> first = exam_first_record(setup, report_name);
    return first && file_read_all(setup.data_dir.str() + report_name, report) == FileStatus::ok &&
           report.size() >= REPORT_HEADER_SIZE &&
           store_and_index(archive_1(setup), report, leading_number(first->study_file.view())) &&
           store_second_copy(archive_2(setup), report) && exam_delete(setup, report_name);
}
