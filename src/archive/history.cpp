/*
 * Carries the patient details and notes of an archived report into an exam that already has a
 * report file. The protocol, the exam's report and the archived report are all loaded first, so a
 * failure among them returns before anything is written. The patient block is then changed in
 * memory, each note found goes to its own test data file, and the exam's report is written back
 * last with its page unchanged.
 */
#include "archive/history.h"

#include "archive/identify/text_matching.h"
#include "platform/files.h"

namespace {

// A field is only taken over where the new protocol asks the same question.
template <size_t Width>
void carry_field(Text<Width>& field, const Text<Width>& archived, const Text<Width>& label) {
    // An archived "Age: 54" is taken when the new label is "Age:", but not when it is "Sex:". An
    // empty archived field leaves the new one as it was, and an empty label matches any text.
    if (!archived.empty() && archived.view().starts_with(label.view())) field = archived.view();
}

// The title comes from the new protocol's form, not from the archive. Name and identifier are
// copied without a condition, since they don't depend on a form's labels.
void carry_patient(PatientBlock& patient, const PatientBlock& archived,
                   const PageHeaderRecord& form) {
    patient.title_line = form.title_default.view();
    patient.patient_name = archived.patient_name.view();
    patient.patient_id = archived.patient_id.view();
    carry_field(patient.extra_field_1, archived.extra_field_1, form.extra_label_1);
    carry_field(patient.extra_field_2, archived.extra_field_2, form.extra_label_2);
    carry_field(patient.extra_field_3, archived.extra_field_3, form.extra_label_3);
    carry_field(patient.extra_field_4, archived.extra_field_4, form.extra_label_4);
}

// A note that can't be written leaves its page empty; the text is still in the archive.
void history_write_note(const SetupBlock& setup, int exam, const ProtocolRecords& protocol,
                        const FoundNote& note) {
    // The study file's name ties the note to the new protocol, and note.record picks which of the
    // exam's test data files is replaced.
    const TestDataRecord test{
        .study_file = protocol.file_name,
        .result_text = decltype(TestDataRecord::result_text)::unterminated(note.text)};
    file_replace(test_data_path(setup, note.record, exam), bytes_of(test));
}

// An exam's report file, with whatever page follows its header.
struct ExamReport {
    ReportHeader header;
    std::vector<uint8_t> page;
};

std::optional<ExamReport> exam_report_load(std::string_view path) {
    File file = File::update(path);
    ExamReport report;
    // Checked before the subtraction below, which is unsigned and would wrap to a huge size for a
    // shorter file. A file of exactly the header's size is accepted, with an empty page.
    if (file.size() < REPORT_HEADER_SIZE) return std::nullopt;
    report.page.resize(file.size() - REPORT_HEADER_SIZE);
    // The reads run in file order, and the header must come first because the page starts where it
    // ends.
    const bool whole = file.read_exactly(bytes_of(report.header)) && file.read_exactly(report.page);
    return whole ? std::optional(report) : std::nullopt;
}

// The page is copied and the header put in front, so the file is replaced by one complete block of
// bytes.
bool exam_report_save(std::string_view path, const ExamReport& report) {
    std::vector<uint8_t> content = report.page;
    const auto header = bytes_of(report.header);
    content.insert(content.begin(), header.begin(), header.end());
    return file_replace(path, content) == FileStatus::ok;
}

}  // namespace

KeeperResult history_carry_over(const SetupBlock& setup, int exam, std::string_view archived_path,
                                std::string_view protocol_name) {
    const std::unique_ptr<ProtocolRecords> protocol = protocol_allocate();
    if (!protocol) return KEEPER_OUT_OF_MEMORY;
    if (ident_load_protocol(protocol_name, *protocol) != ProtocolLoad::loaded) return KEEPER_FAILED;

    const std::string path = report_path(setup, exam);
    std::optional<ExamReport> report = exam_report_load(path);
    if (!report) return KEEPER_FAILED;
    const std::optional<ArchivedReport> archived = archived_report_load(archived_path);
    if (!archived) return KEEPER_BAD_FILE;

    // A protocol without a page header leaves the exam's patient block as it is; the notes are
    // still carried over.
    if (const std::optional<PageHeaderRecord> form = protocol->page_header()) {
        carry_patient(report->header.patient, archived->header.patient, *form);
    }
    for (const FoundNote& note : ident_find_notes(*archived, *protocol)) {
        history_write_note(setup, exam, *protocol, note);
    }
    // Only this write decides the result, as history_write_note doesn't report how its own went.
    return exam_report_save(path, *report) ? KEEPER_DONE : KEEPER_FAILED;
}
