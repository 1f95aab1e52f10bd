/*
 * Rebuilds a report in one pass over the exam's protocol. Each record is read in file order and
 * drawn onto one Page, either as a test with its measured data or as a layout element. The first
 * record that fails ends the walk, and its exit code goes straight back to the caller. The report
 * is read at the start for its patient and time and is replaced only after the whole page has been
 * assembled, so an early return leaves it as it was.
 */
#include "pagegen/run.h"

#include "pagegen/sources/step_data.h"

namespace {

PagegenExit exit_for(bool placed) {
    return placed ? PAGEGEN_DONE : PAGEGEN_INTERNAL_ERROR;
}

// A field of the patient's import that couldn't be read is as a test that couldn't: the page
// would go out without it.
PagegenExit text_exit(TextPlaced placed) {
    if (placed == TextPlaced::import_unread) return PAGEGEN_FILE_ERROR;
    return exit_for(placed == TextPlaced::placed);
}

// Note, heat and timer records are drawn even when their test is absent, and then they get an
// all-zero test.
bool place_test(Page& page, const StudyRecord& record, const TestFile& file) {
    const StudyRecordType type = record.head.record_type;
    const TestDataRecord& test = file.test;
    if (type == STUDY_REC_NOTE) return page_note_text(page, record.as<NoteRecord>(), test);
    if (type == STUDY_REC_HEAT) return page_heat_text(page, record.as<HeatRecord>(), test);
    if (type == STUDY_REC_TIMER) {
        return page_timer_texts(page, record.as<TimerRecord>(), test, file.has_data());
    }

    // An absent test leaves its place on the page empty, which counts as success.
    if (!file.has_data()) return true;
    if (type == STUDY_REC_SOLO_CUFF) page_pressure_value(page, record.as<SoloCuffRecord>(), test);
    if (type == STUDY_REC_PAIR_CUFF) page_pressure_value(page, record.as<PairCuffRecord>(), test);
    // These checks don't exclude each other, so a record can get both a pressure value and a
    // waveform.
    if (auto layout = channel_layout(record)) page_waveform_channel(page, std::move(*layout), test);
    return true;
}

PagegenExit handle_test(Page& page, Exam& exam, int index, const StudyRecord& record) {
    const TestFile file = page_load_step_data(exam, index, record);
    // Archiving deletes the tests, so a report must not pass for whole without one that is there.
    if (file.load == TestLoad::unreadable) return PAGEGEN_FILE_ERROR;
    return exit_for(place_test(page, record, file));
}

void run_formulas(Page& page, const FormulaRecord& record) {
    page_eval(page, record.formula_1);
    page_eval(page, record.formula_2);
    page_eval(page, record.formula_3);
}

PagegenExit handle_layout(Page& page, const StudyRecord& record, const ImportReader& read_import) {
    switch (record.head.record_type) {
    case STUDY_REC_TEXT:
        return text_exit(page_text_field(page, record.as<TextRecord>(), read_import));
    case STUDY_REC_GRAPHIC: return exit_for(page_graphic(page, record.as<GraphicRecord>()));
    case STUDY_REC_LINES: return exit_for(page_lines(page, record.as<LinesRecord>()));
    case STUDY_REC_FORMULA: run_formulas(page, record.as<FormulaRecord>()); return PAGEGEN_DONE;
    // A record that is neither a test nor one of these layout types stops the build.
    default: return PAGEGEN_FILE_ERROR;
    }
}

PagegenExit walk_protocol(Page& page, Exam& exam, const ImportReader& read_import) {
    for (int index = 1; index <= exam.record_count; ++index) {
        const std::optional<StudyRecord> record = exam_read_record(exam, index);
        if (!record) return PAGEGEN_NO_PROTOCOL;
        // The page header ends the walk: records after it are never read. A protocol without one
        // is walked up to record_count.
        if (record->head.record_type == STUDY_REC_PAGE_HEADER) {
            page.header.top_blank_rows = record->as<PageHeaderRecord>().top_blank_rows;
            break;
        }
        const PagegenExit result = record->is_test() ? handle_test(page, exam, index, *record)
                                                     : handle_layout(page, *record, read_import);
        if (result != PAGEGEN_DONE) return result;
    }
    return PAGEGEN_DONE;
}

}  // namespace

PagegenExit pagegen_run(std::string_view data_dir, std::string_view exam_number,
                        const ImportReader& read_import) {
    Exam exam{.data_dir = std::string(data_dir), .number = std::string(exam_number)};
    // This order matters: the report supplies the patient, and opening the protocol reads the
    // identity file, from which exam_time() is taken for the page below.
    if (!exam_read_report(exam)) return PAGEGEN_NO_REPORT;
    if (!exam_open_protocol(exam)) return PAGEGEN_NO_PROTOCOL;

    Page page{.header = {.patient = exam.patient}, .exam_time = exam.exam_time()};
    if (!page_create_scratch_files(page)) return PAGEGEN_FILE_ERROR;
    const PagegenExit result = walk_protocol(page, exam, read_import);
    if (result != PAGEGEN_DONE) return result;

    const std::optional<std::vector<uint8_t>> report = page_assemble(page);
    // Passing the time that was read at the start lets the new file keep the old one's time.
    if (!report || file_replace(exam.report_path(), *report, exam.report_time) != FileStatus::ok) {
        return PAGEGEN_FILE_ERROR;
    }
    return PAGEGEN_DONE;
}
