/*
 * Makes exams, takes them up again and keeps the header in memory in step with the report on the
 * disk. A new exam is built in a local object: its number is cleared of leftovers, the identity is
 * written, a report is started if the request has a source for one, and the protocol is loaded.
 * The list and the caller's exam change after all that has succeeded. Resuming starts from the
 * exam's first record, which leads to the protocol, and then reads the header and the page values.
 */
#include "exam/store/open_exam.h"

#include "common/records/paths.h"
#include "common/text/text.h"
#include "common/ui/screen_kit.h"
#include "exam/store/data_directory.h"
#include "exam/store/page_values.h"
#include "platform/programs.h"

namespace {

constexpr size_t EXAM_LIST_MAX = 49;
// The number is also the extension of the identity and test files, as in 0.999.
constexpr int EXAM_NUMBER_MAX = 999;

// The list can't tell: an exam that the scan had to skip still owns its number.
std::optional<int> exam_number_new(const SetupBlock& setup) {
    for (int number = 1; number <= EXAM_NUMBER_MAX; ++number) {
        // Gaps are filled: with reports 1, 2 and 4 on the disk, the new exam is 3. A probe that
        // fails in any other way leaves the number taken.
        if (file_probe(report_path(setup, number)) == FileStatus::not_found) return number;
    }
    return std::nullopt;
}

Failure write_new_file(const std::string& path, std::span<const uint8_t> content,
                       const char* not_created, const char* not_written) {
    File file = File::create(path);
    if (!file) return not_created;
    // Content that can't be flushed counts as not written. The file itself isn't removed here.
    if (!file.write(content) || !file.flush()) return not_written;
    return std::nullopt;
}

std::string protocol_file_name(const OpenExam& exam) {
    return study_file_name(std::to_string(exam.protocol_number));
}

Failure write_identity(const SetupBlock& setup, const OpenExam& exam, int64_t start_time) {
    constexpr const char* NOT_CREATED = "Error creating 0-idf.";
    // Files of an earlier exam with this number have to go first, or its tests would be found as
    // the new exam's own.
    if (!exam_delete_leftovers(setup, exam_report_name(exam.number))) return NOT_CREATED;
    // The start time is stored because exam_resume passes it to load_protocol again for the
    // default exam date.
    const TestDataRecord identity{.study_file = protocol_file_name(exam),
                                  .capture_time = static_cast<uint32_t>(start_time)};
    return write_new_file(test_data_path(setup, EXAM_ID_RECORD, exam.number), bytes_of(identity),
                          NOT_CREATED, "Error writing to 0-idf.");
}

bool history_run(const OpenExam& exam, const std::string& archived_report) {
    // Anything but exit code 0 counts as a failure.
    return spawn_and_wait({PROGRAMS_DIR + "ARCHKEEP.EXE", "archkeep", archived_report,
                           std::to_string(exam.number), protocol_file_name(exam)})
               .code_or_minus_error() == 0;
}

Failure start_from_history(const SetupBlock& setup, const NewExam& request, OpenExam& exam) {
    // The program is run on a report that already exists, holding a header with just the exam
    // date.
    const ReportHeader header{.patient = {.exam_date = exam_date_text(request.start_time)}};
    if (Failure failure =
            write_new_file(report_path(setup, exam.number), bytes_of(header),
                           "Error creating new pdf file.", "Error writing new pdf file.")) {
        return failure;
    }
    // The header is read back because the one in memory hasn't been filled yet; this also sets
    // has_report. A report shorter than a header fails the update.
    if (!history_run(exam, request.archived_report) ||
        exam_read_header(setup, exam) != HeaderRead::whole) {
        return "Error performing update history.";
    }
    return std::nullopt;
}

// An exam from the study menu gets its report from the patient data screen.
Failure start_report(const SetupBlock& setup, const NewExam& request, OpenExam& exam) {
    // The archived report is asked for first, so it would win if both sources were set. With
    // neither, the exam starts without a report and has_report stays false.
    if (!request.archived_report.empty()) return start_from_history(setup, request, exam);
    if (request.previous_study == nullptr) return std::nullopt;
    exam.header = *request.previous_study;
    exam.has_report =
        file_publish(report_path(setup, exam.number), bytes_of(exam.header)) == FileStatus::ok;
    return exam.has_report ? Failure() : "Error creating newer pdf file.";
}

bool load_protocol(const SetupBlock& setup, OpenExam& exam, int64_t start_time) {
    std::optional<ProtocolPages> protocol = study_load(exam.protocol_number);
    if (!protocol) return false;
    exam.protocol = std::move(*protocol);
    // The date goes into the freshly loaded protocol, so each load has to set it again.
    exam.protocol.fields[FIELD_EXAM_DATE].default_text = exam_date_text(start_time);
    // The values are read into the protocol's rows, so the protocol must be in place by now.
    page_values_read(setup, exam.number, exam.protocol.rows);
    return true;
}

}  // namespace

Failure exam_create(const SetupBlock& setup, const NewExam& request, ExamList& list,
                    OpenExam& exam) {
    const std::optional<int> number = exam_number_new(setup);
    // Two separate limits: the list may have room while every number is taken, since exams that
    // the scan skipped aren't in it. The last exam is accepted at 48 entries.
    if (list.entries.size() >= EXAM_LIST_MAX || !number)
        return "No more room. Archive or delete patients";

    OpenExam made{*number, request.protocol_number};
    if (Failure failure = write_identity(setup, made, request.start_time)) return failure;
    if (Failure failure = start_report(setup, request, made)) return failure;
    if (!load_protocol(setup, made, request.start_time)) return "Error setting up study";

    // The size before the push is the index of the new entry: with 12 entries it becomes 12. The
    // entry goes to the end, and the list isn't sorted again here.
    list.cursor.selected = list.entries.size();
    // The entry has to be made before the move below, which takes the title and the header out of
    // `made`.
    list.entries.push_back(exam_entry(made));
    exam = std::move(made);
    return std::nullopt;
}

std::optional<OpenExam> exam_resume(const SetupBlock& setup, int number) {
    const std::optional<TestDataRecord> first = exam_first_record(setup, exam_report_name(number));
    if (!first) return std::nullopt;
    OpenExam exam{number, leading_number(first->study_file.view())};
    exam_read_header(setup, exam);
    // A report shorter than its header is enough to resume; has_report is still false here if the
    // report is missing or couldn't be read.
    if (!exam.has_report || !load_protocol(setup, exam, first->capture_time)) return std::nullopt;
    return exam;
}

HeaderRead exam_read_header(const SetupBlock& setup, OpenExam& exam) {
    ReportHeader header;
    File file = File::open(report_path(setup, exam.number));
    const bool missing = file.status() == FileStatus::not_found;
    // A missing report counts as zero bytes read, so it comes out as incomplete and not as
    // unreadable.
    const std::optional<size_t> size = missing ? 0 : file.read(bytes_of(header));
    // Returning here leaves the exam's header and has_report as they were.
    if (!size) return HeaderRead::unreadable;
    exam.header = header;
    exam.has_report = !missing;
    return *size == REPORT_HEADER_SIZE ? HeaderRead::whole : HeaderRead::incomplete;
}

bool exam_save_patient(const SetupBlock& setup, OpenExam& exam, const PatientBlock& patient) {
    // The change is made in a copy, so that after a failed replacement the exam still holds the
    // old header. The header's other fields are carried over.
    ReportHeader header = exam.header;
    header.patient = patient;
    if (file_replace(report_path(setup, exam.number), bytes_of(header)) != FileStatus::ok)
        return false;
    exam.header = header;
    exam.has_report = true;
    return true;
}

CurrentPatientEntry exam_entry(const OpenExam& exam) {
    // The study column comes from the loaded protocol, not from the header, so the protocol has to
    // be loaded first.
    const PatientBlock& patient = exam.header.patient;
    return {
        exam_report_name(exam.number),
        exam_list_line(patient.patient_name.str(), exam.protocol.title, patient.exam_date.str())};
}

void exam_discard_if_empty(const SetupBlock& setup, OpenExam& exam) {
    std::vector<PageRow>& rows = exam.protocol.rows;
    // This overwrites the exam's rows with what is on the disk. If that reading fails, blank rows
    // prove nothing and the report stays.
    if (page_values_read(setup, exam.number, rows) && page_rows_all_blank(rows))
        exam_delete_report(setup, exam_report_name(exam.number));
}
