/*
 * Finds the files of an exam by their names, and lists or deletes them together. The scan goes
 * through the directory once: a name ending in F is handled as a report and listed with the help
 * of its first record and that record's study header, and another file is removed if its report is
 * gone. Deleting starts with the report, because the files left behind then count as strays for a
 * later scan.
 */
#include "exam/store/data_directory.h"

#include "exam/store/protocol.h"

namespace {

constexpr std::string_view REPORT_EXTENSION = ".PDF";

// A file that is already gone counts as removed, so a deletion that failed halfway can be
// repeated.
bool remove_if_there(const std::string& path) {
    const FileStatus status = file_remove(path);
    return status == FileStatus::ok || status == FileStatus::not_found;
}

DirectorySearch find_records(const SetupBlock& setup, const std::string& report_name) {
    // For 12.PDF the pattern is *.12, which takes in 0.12 and 1.12 but not the side files.
    return directory_search(setup.data_dir.str() + "*." + exam_stem(report_name));
}

std::optional<TestDataRecord> read_first(const SetupBlock& setup, const DirectorySearch& records) {
    TestDataRecord record;
    // The empty test has to come first, since names[0] needs an element. If the first file is too
    // short for a record, the others aren't tried.
    if (records.names.empty() ||
        !File::open(setup.data_dir.str() + records.names[0]).read_exactly(bytes_of(record))) {
        return std::nullopt;
    }
    return record;
}

bool delete_records(const SetupBlock& setup, const std::string& report_name) {
    const DirectorySearch records = find_records(setup, report_name);
    // After a failed search the names may be incomplete, so the result is false even if each file
    // found is deleted.
    bool all_gone = records.status == FileStatus::ok;
    // The removal stands before the && so that one failure doesn't keep the remaining files from
    // being tried.
    for (const std::string& name : records.names)
        all_gone = remove_if_there(setup.data_dir.str() + name) && all_gone;
    return all_gone;
}

// An exam that can't be described is neither listed nor touched.
void scan_report(const SetupBlock& setup, const std::string& name, ExamList& list) {
    if (!exam_list_takes_name(name)) return;
    const DirectorySearch records = find_records(setup, name);
    // The status matters here: an empty result from a failed search doesn't prove that the report
    // has no exam.
    if (records.status == FileStatus::ok && records.names.empty()) exam_delete_report(setup, name);

    const std::optional<TestDataRecord> record = read_first(setup, records);
    const auto study = record ? study_read_header(record->study_file.str()) : std::nullopt;
    if (!study) return;
    // An unreadable report head only leaves the patient and date columns blank; the exam is still
    // listed.
    const auto patient =
        report_read_head(File::open(setup.data_dir.str() + name)).value_or(PatientBlock{});
    list.entries.push_back(
        {name, exam_list_line(patient.patient_name.str(), study->study_title.str(),
                              patient.exam_date.str())});
}

// A side file has the exam's number before the dot, any other file after it.
bool is_stray(const SetupBlock& setup, const std::string& name) {
    const size_t dot = name.find('.');
    if (dot == std::string::npos) return true;
    // Both 1.12 and 12.IMP give the stem 12, so they stay for as long as 12.PDF does.
    const std::string stem = name.ends_with('P') ? name.substr(0, dot) : name.substr(dot + 1);
    return file_probe(setup.data_dir.str() + stem + std::string(REPORT_EXTENSION)) ==
           FileStatus::not_found;
}

}  // namespace

std::string exam_report_name(int exam) {
    return std::to_string(exam) + std::string(REPORT_EXTENSION);
}

std::string exam_stem(const std::string& report_name) {
    // The minimum keeps the length from wrapping around when a name is shorter than the extension:
    // three characters give an empty stem.
    return report_name.substr(
        0, report_name.size() - std::min(report_name.size(), REPORT_EXTENSION.size()));
}

ImportCopy exam_import_copy(const SetupBlock& setup, const std::string& report_name) {
    return import_copy_of(setup.data_dir.view(), exam_stem(report_name));
}

std::optional<TestDataRecord> exam_first_record(const SetupBlock& setup,
                                                const std::string& report_name) {
    return read_first(setup, find_records(setup, report_name));
}

void patient_list_scan(const SetupBlock& setup, ExamList& list) {
    list.entries.clear();
    for (const std::string& name : directory_search(setup.data_dir.str() + "*.*").names) {
        // A full list ends the whole scan, so the names that follow aren't tested as strays
        // either.
        if (list.entries.size() == EXAM_LIST_CAPACITY) break;
        if (name.ends_with('F')) {
            scan_report(setup, name, list);
        } else if (is_stray(setup, name)) {
            file_remove(setup.data_dir.str() + name);
        }
    }
    exam_list_sort(list.entries);
}

bool exam_delete_report(const SetupBlock& setup, const std::string& report_name) {
    if (!remove_if_there(setup.data_dir.str() + report_name)) return false;
    // The result is dropped: with the report gone, side files that remain are strays.
    exam_delete_side_files(setup, report_name);
    return true;
}

bool exam_delete(const SetupBlock& setup, const std::string& report_name) {
    if (!exam_delete_report(setup, report_name)) return false;
    delete_records(setup, report_name);
    return true;
}

bool exam_delete_side_files(const SetupBlock& setup, const std::string& report_name) {
    const ImportCopy copy = exam_import_copy(setup, report_name);
    // Kept in a variable so that the order file is tried even when the import file won't go.
    const bool import_gone = remove_if_there(copy.import);
    return remove_if_there(copy.order) && import_gone;
}

bool exam_delete_leftovers(const SetupBlock& setup, const std::string& report_name) {
    return exam_delete_side_files(setup, report_name) && delete_records(setup, report_name);
}
