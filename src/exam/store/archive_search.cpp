/*
 * Finds reports in archive 1 by pattern and removes single ones. The indexed search reads index
 * records in blocks, from number 0 up to the archive's highest number, and opens a report once its
 * record matches. The scan goes without the index: it lists the directory and reads the head of
 * each file whose name it accepts. Both test name, ID and date with the same template and stop at
 * EXAM_LIST_CAPACITY entries.
 */
#include "exam/store/archive_search.h"

#include "common/records/archive_directory.h"
#include "common/records/archive_index.h"
#include "common/text/text.h"
#include "exam/store/protocol.h"
#include "exam/store/wildcard.h"

namespace {

constexpr int RECORDS_PER_READ = 512;

// For an index record as well as for a report's own fields.
template <class Candidate>
bool is_hit(const Candidate& candidate, const SearchParameters& wanted) {
    return archive_wildcard_match(candidate.patient_name.view(), wanted.name) &&
           archive_wildcard_match(candidate.patient_id.view(), wanted.id) &&
           archive_wildcard_match(candidate.exam_date.view(), wanted.date);
}

std::string archive_study_title(int study_number) {
    if (study_number == 0) return "*Unknown*";
    const auto header = study_read_header(study_file_name(std::to_string(study_number)));
    // A study whose header can't be read, or whose first unused byte isn't zero, gets an empty
    // title; the hit is still listed.
    return header && header->unused_0[0] == 0 ? header->study_title.str() : "";
}

// False when the report isn't the one that the record describes.
bool add_hit(const ArchiveDirectory& archive, int number, const ArchiveIndexRecord& record,
             std::vector<CurrentPatientEntry>& entries) {
    const std::string path = archive.report_path(number);
    const std::optional<PatientBlock> patient = report_read_head(File::open(path));
    // A matching record whose report can't be read counts as a fault of the index, just like one
    // that describes another report.
    if (!patient || !archive_index_describes(record, *patient)) return false;
    entries.push_back(
        {path.substr(archive.path.size()),
         exam_list_line(record.patient_name.str(), archive_study_title(record.study_number),
                        record.exam_date.str())});
    return true;
}

// False at the first fault.
bool walk_index(File& index, const ArchiveDirectory& archive, const SearchParameters& wanted,
                std::vector<CurrentPatientEntry>& entries) {
    const std::optional<int> highest = archive_highest_number(archive);
    if (!highest) return false;
    std::array<ArchiveIndexRecord, RECORDS_PER_READ> records;
    int records_read = 0;
    // A full list ends the walk without a fault, so the records after that point aren't checked.
    for (int number = 0; number <= *highest && entries.size() < EXAM_LIST_CAPACITY; ++number) {
        const int place = number % RECORDS_PER_READ;
        // A failed read counts as no records, and the division drops a record that is cut short.
        // With a highest number of 600, the second read starts at record 512 and has to bring at
        // least 89 records, because 600 has place 88.
        if (place == 0)
            records_read = index.read(bytes_of(records)).value_or(0) / ARCHIVE_RECORD_SIZE;
        const ArchiveIndexRecord& record = records[place];
        // The checksum comes before in_use, so a record that isn't in use has to pass it too.
        if (place >= records_read || !db_record_checksum(record)) return false;
        if (record.in_use() && is_hit(record, wanted) && !add_hit(archive, number, record, entries))
            return false;
    }
    return true;
}

}  // namespace

IndexSearch archive_search(const SetupBlock& setup, const SearchParameters& wanted) {
    File index = File::open(ARCHIVE_INDEX_PATH);
    if (!index) return {IndexState::missing};
    IndexSearch found;
    // Entries found before a fault stay in number order; only a completed walk is sorted.
    if (walk_index(index, archive_1(setup), wanted, found.entries)) {
        exam_list_sort(found.entries);
    } else {
        found.index = IndexState::corrupt;
    }
    return found;
}

std::vector<CurrentPatientEntry> archive_search_scan(const SetupBlock& setup,
                                                     const SearchParameters& wanted) {
    const std::string directory = setup.archive_path_1.str();
    std::vector<CurrentPatientEntry> entries;
    for (const std::string& name : directory_search(directory + "*.*").names) {
        if (entries.size() == EXAM_LIST_CAPACITY) break;
        // Both tests need only the name, so a file that fails them is never opened.
        if (leading_number(name) == 0 || !exam_list_takes_name(name)) continue;
        const std::optional<PatientBlock> patient = report_read_head(File::open(directory + name));
        if (!patient || !is_hit(*patient, wanted)) continue;
        entries.push_back(
            {name, exam_list_line(patient->patient_name.str(), patient->patient_id.str(),
                                  patient->exam_date.str())});
    }
    exam_list_sort(entries);
    return entries;
}

void archive_delete_entry(const SetupBlock& setup, const CurrentPatientEntry& entry) {
    const ArchiveDirectory archive = archive_1(setup);
    if (!archive.is_directory()) return;
    file_remove(archive.path + entry.file_name);

    // The record stays for as long as its report does: 12.OLD is not report 12.
    const int number = leading_number(entry.file_name);
    if (number <= 0 || file_probe(archive.report_path(number)) != FileStatus::not_found) return;
    File index = File::update(ARCHIVE_INDEX_PATH);
    // An index of 12 records ends with number 11, so for report 12 there is nothing to blank, and
    // the file must not grow.
    if (index.size() / ARCHIVE_RECORD_SIZE <= static_cast<size_t>(number)) return;
    // A record's place is its report's number, so it is overwritten where it stands; taking it out
    // would shift all the later ones.
    const ArchiveIndexRecord no_entry{};
    index.seek(number * ARCHIVE_RECORD_SIZE);
    index.write(bytes_of(no_entry));
    index.flush();
}
