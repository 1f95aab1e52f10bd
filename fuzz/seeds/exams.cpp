/*
 * Makes fuzzing seeds by playing an exam through the files on drive C. Seven protocols are
 * expected there by number; an eighth, built here, is written beside them, and all are read back
 * as bytes. To make a report, the code reads one protocol, invents a patient and a capture for
 * each of its tests, writes those files and has pagegen_run fill in the page. Nothing is kept in
 * memory between the two jobs, so seed_protocols must have run before built_report is asked for
 * number 8. A report that can't be finished comes back empty.
 */
#include "exams.h"

#include <cmath>
#include <numbers>

#include "common/records/paths.h"
#include "common/records/report_file.h"
#include "common/records/study_layout.h"
#include "pagegen/run.h"
#include "sample/protocol_builder.h"

namespace {

constexpr int SAMPLE_PROTOCOLS = 7;
constexpr int RESULTS_PROTOCOL = SAMPLE_PROTOCOLS + 1;
constexpr uint32_t EXAM_START = 1'767'603'600;  // 2026-01-05 09:00:00
// Test 3, for example, is captured 270 seconds after the exam starts.
constexpr int SECONDS_PER_TEST = 90;

// A chart's worth before the review window, and one in it; the cursor ends it.
constexpr int VIEW_START = CHART_SAMPLES - 1;
// The window's last sample counts as taken, so SAMPLES_TAKEN is one more than this index: two
// charts' worth exactly.
constexpr int VIEW_END = 2 * CHART_SAMPLES - 1;
constexpr int SAMPLES_TAKEN = VIEW_END + 1;
constexpr int PULSE_PERIOD = 80;
constexpr int MARKED_ABOVE = 256;  // a sample word that says its sample is marked
constexpr int CUFF_START_MMHG = 180;
constexpr int SPEED_25_MM = 4;

// A regular pulse under a cuff that bleeds down, with two marks in the review window.
void record_pulse(TestDataRecord& test, int index) {
    test.sample_count = SAMPLES_TAKEN;
    test.view_start = VIEW_START;
    test.view_end = VIEW_END;
    // The second mark moves with the index, so the distance between the marks tells the tests
    // apart: 80 samples at index 0, 83 at index 3.
    test.marker_1 = VIEW_START + PULSE_PERIOD;
    test.marker_2 = VIEW_START + 2 * PULSE_PERIOD + index;
    for (int at = 0; at < SAMPLES_TAKEN; ++at) {
        const double phase = at * 2 * std::numbers::pi / PULSE_PERIOD;
        const double pulse = std::sin(phase) + 0.4 * std::sin(2 * phase);
        // The second harmonic makes the beat lopsided, with a steep rise and a slower fall. The
        // index sets its height: at index 1 the factor is 47 and the samples run from 71 to 185
        // around the middle of 128.
        test.samples[at] = std::lround(128 + pulse * (40 + 7 * index));
        // A straight ramp in whole mmHg: 180 at the first sample, 90 halfway. It doesn't reach 0,
        // because the index stays below SAMPLES_TAKEN.
        test.values[at] = CUFF_START_MMHG - at * CUFF_START_MMHG / SAMPLES_TAKEN;
    }
    // Done after the loop, which would otherwise overwrite the marks with plain pulse values. The
    // two words differ by one, so each mark can be recognised.
    test.samples[test.marker_1] = MARKED_ABOVE;
    test.samples[test.marker_2] = MARKED_ABOVE + 1;
}

// The timer leaves each site's text, time and code in three places of its test.
void time_sites(TestDataRecord& test) {
    test.result_text = "12:34:56";
    for (int site = 0; site < 4; ++site) {
        const std::string text = "0:" + std::to_string(10 + 7 * site);
        // The sites' texts, 0:10, 0:17, 0:24 and 0:31, go to offsets 10, 20, 30 and 40 of the same
        // field. copy writes their four characters and no terminator.
        text.copy(&test.result_text.chars[10 + 10 * site], text.size());
        const U32 time(test.capture_time + 10 * (site + 1));
        // These are byte offsets from the start of the whole record: 34, 54, 74 and 94. They
        // aren't tied to any member by name, so a change to the layout of TestDataRecord would
        // move the times without an error from the compiler.
        std::ranges::copy(bytes_of(time), &bytes_of(test)[34 + 20 * site]);
        // The shift binds tighter than the bitwise or: site 2 gives 2 * 256 + 4 = 516, and site 3
        // wraps round to 0 in the high part and gives 6.
        test.values[site] = site % 3 << 8 | site * 2;
    }
}

// Every reading that a title can show.
constexpr WaveformLayout ALL_READINGS = {CHART_SAMPLES, 8 * CHART_SAMPLES,
                                         "\x09 at \x0B mm/s, amplitude \x0E",
                                         "\x0A mmHg \x0C cc \x0D MHz"};

ProtocolBuilder results_protocol() {
    ProtocolBuilder protocol("Results");
    protocol.add("Volume", SoloVolumeRecord{.place = {'I', 200, 2000},
                                            .settings = {.cuff_range = {60, 80},
                                                         .status_range = {40, 200},
                                                         .trace = {.gain_kind = GAIN_KIND_MMHG},
                                                         .waveform = ALL_READINGS}});
    protocol.add("Doppler",
                 DopplerRecord{.place = {'J', 1300, 2000},
                               .trace = {.gain_kind = GAIN_KIND_HZ},
                               .waveform = {0, 9 * CHART_SAMPLES + 8, "\x09 \x0D MHz", "\x0E"}});
    protocol.add("Notes", NoteRecord{.place_x = 600,
                                     .place_y = 1000,
                                     .note_label_attr = 0x1C,
                                     .note_label = "Flow:",
                                     .note_text_attr = 0x1D});
    protocol.add("Notes", NoteRecord{.place_x = 600,
                                     .note_flags = NOTE_STACKED | NOTE_LABEL_WITH_DATA,
                                     .note_label = "Comment:",
                                     // else a stacked note's text can't be told from the next line
                                     .note_keep_line = 1,
                                     .note_text_attr = 0x21});
    protocol.add("Scan", HeatRecord{.place_x = 2000,
                                    .place_y = 1400,
                                    .heat_attr = 0x01,
                                    .heat_formula_1 = "warm = tm > 36",
                                    .heat_colour = "warm * 6",
                                    .heat_format = "%s C",
                                    .heat_formula_2 = "since = ti"});
    const TimerSiteBlock site = {.flags = TIMER_STACKED | TIMER_PLACES_TEXT | TIMER_LABEL_ALWAYS,
                                 .x = 2000,
                                 .label_template = "\x0F \x10:",
                                 .formula = "t = tm"};
    protocol.add("Timer", TimerRecord{.place_x = 2000,
                                      .place_y = 1600,
                                      .timer_attr = TIMER_ATTR_RIGHT_ALIGNED,
                                      .timer_label = "Walked",
                                      .timer_flags = TIMER_PLACES_TEXT | TIMER_LABEL_ALWAYS,
                                      .timer_formula = "walk = tm / 60",
                                      .timer_site_attr = TIMER_ATTR_RIGHT_ALIGNED | 1,
                                      .sites = {site, site, site, site}});
    // The condition uses walk, which the timer's formula above assigns; renaming it in one record
    // means renaming it in the other.
    protocol.add("Walk", TextRecord{.place_x = 1200,
                                    .place_y = 1800,
                                    .text_condition = "walk > 0",
                                    .text_colour = "7",
                                    .text_mode = 1,
                                    .text_value = "tm",
                                    .text_format = "%t min",
                                    .text_align = TextAlign::center});
    protocol.add_page_header({.title_default = "Results"});
    return protocol;
}

// As the exam manager fills it in from the protocol's page header: each extra field has its label.
PatientBlock patient_of(const std::vector<StudyRecord>& records) {
    PatientBlock patient{
        .patient_name = "Ada Example", .patient_id = "A-1024", .exam_date = " 1/05/2026  9:00 AM"};
    // Only the first page header counts. Without one, the patient keeps just the name, the ID and
    // the date.
    for (const StudyRecord& record : records) {
        if (record.head.record_type != STUDY_REC_PAGE_HEADER) continue;
        const auto form = record.as<PageHeaderRecord>();
        const auto field = [](const auto& label, std::string_view value) {
            return std::string(label.view()) + std::string(value);
        };
        patient.title_line = form.title_default.view();
        patient.extra_field_1 = field(form.extra_label_1, "Dr. Okafor");
        patient.extra_field_2 = field(form.extra_label_2, "67");
        patient.extra_field_3 = field(form.extra_label_3, "12");
        patient.extra_field_4 = field(form.extra_label_4, "JM");
        break;
    }
    return patient;
}

bool write(const std::string& path, std::span<const uint8_t> content) {
    return File::create(path).write(content);
}

// Record 3 of exam 8 is the file 3.8 in DATA_DIR.
std::string exam_path(int record, int exam) {
    return std::string(DATA_DIR) + std::to_string(record) + '.' + std::to_string(exam);
}

}  // namespace

std::vector<std::vector<uint8_t>> seed_protocols() {
    write(protocol_path(RESULTS_PROTOCOL), results_protocol().bytes());
    std::vector<std::vector<uint8_t>> protocols;
    for (int number = 1; number <= RESULTS_PROTOCOL; ++number) {
        // A protocol that can't be read in full is left out, so a place in the result matches
        // number - 1 only while none is missing.
        File file = File::open(protocol_path(number));
        std::vector<uint8_t> content(file.size());
        if (file.read_exactly(content)) protocols.push_back(std::move(content));
    }
    return protocols;
}

std::vector<StudyRecord> records_of(std::span<const uint8_t> protocol) {
    std::vector<StudyRecord> records;
    // Counting starts at 1 to step over the file's header, which takes the first record's space.
    // Record 1 therefore lands at index 0 of the result.
    for (int number = 1; auto record = record_at<StudyRecord>(protocol, number * STUDY_RECORD_SIZE);
         ++number) {
        records.push_back(*record);
    }
    return records;
}

TestDataRecord captured_test(const StudyRecord& record, int number, int index) {
    // These are the values of a test without a waveform: no view and no markers. record_pulse
    // replaces them where there is one.
    TestDataRecord test{.study_file = study_file_name(std::to_string(number)),
                        .view_start = -1,
                        .marker_1 = NO_MARKER,
                        .marker_2 = NO_MARKER,
                        .speed_index = SPEED_25_MM,
                        .capture_time = EXAM_START + SECONDS_PER_TEST * index};
    if (const auto layout = channel_layout(record)) {
        record_pulse(test, index);
        // An even index keeps the protocol's gain and an odd one raises it by one step, except at
        // TEST_MAX_GAIN, where the clamp holds it.
        test.baseline = layout->trace.baseline;
        // Every other test has its gain changed from the protocol's, which the report marks.
        test.gain_index = std::clamp(layout->trace.gain + index % 2, 0, TEST_MAX_GAIN);
        test.status_value = 700 + 50 * index;
        test.probe_code = record.head.record_type == STUDY_REC_DOPPLER ? 16 : 9;
    }
    switch (record.head.record_type) {
    case STUDY_REC_SOLO_CUFF:
    case STUDY_REC_PAIR_CUFF:
        record_pulse(test, index);
        // Only every third index has an output text, such as 103 at index 3, so cuff tests both
        // with and without one turn up.
        if (index % 3 == 0) test.output_text = std::to_string(100 + index);
        test.result_text = "1:05";
        break;
    case STUDY_REC_NOTE: test.result_text = "Normal flow in both legs"; break;
    case STUDY_REC_HEAT: test.result_text = "36.5 deg"; break;
    case STUDY_REC_TIMER: time_sites(test); break;
    default: break;
    }
    return test;
}

std::vector<uint8_t> built_report(int number) {
    const std::string exam = std::to_string(number);
    File file = File::open(protocol_path(number));
    std::vector<uint8_t> protocol(file.size());
    if (!file.read_exactly(protocol)) return {};
    // The report has to exist before the run, with its patient already in it: pagegen_run adds the
    // page and leaves the patient as it finds it.
    const ReportHeader header{.patient = patient_of(records_of(protocol))};
    const TestDataRecord identity = captured_test({}, number, 0);
    if (!write(exam_path(EXAM_ID_RECORD, number), bytes_of(identity)) ||
        !write(std::string(DATA_DIR) + exam + ".PDF", bytes_of(header))) {
        return {};
    }
    int index = 0;
    for (const StudyRecord& record : records_of(protocol)) {
        // Counts every record, not just the tests, because a test's file is named after its
        // record's place in the protocol. If records 1 and 3 are tests, exam 2 gets the files 1.2
        // and 3.2.
        ++index;
        if (record.is_test() &&
            !write(exam_path(index, number), bytes_of(captured_test(record, number, index)))) {
            return {};
        }
    }
    const auto imported = [](int record) { return "Imported " + std::to_string(record); };
    // After a failed run the file still holds the bare header written above, which must not pass
    // for a built report.
    if (pagegen_run(DATA_DIR, exam, imported) != PAGEGEN_DONE) return {};
    File report = File::open(std::string(DATA_DIR) + exam + ".PDF");
    std::vector<uint8_t> content(report.size());
    return report.read_exactly(content) ? content : std::vector<uint8_t>{};
}
