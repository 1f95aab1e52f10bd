// The program as a whole: the bytes of a report, and what failures do to it.

#include <filesystem>

#include "exam_fixture.h"

namespace {

// A file put together by hand, without the station's record types.
struct Image {
    std::string bytes;
    // Where the next raw() writes; each write leaves it just behind its last byte, so calls can be
    // chained in file order.
    size_t position = 0;

    // Moving alone doesn't lengthen the file. To pad it with zeros up to an offset, follow this
    // with raw(""), as the import files below do.
    Image& at(size_t offset) {
        position = offset;
        return *this;
    }
    Image& raw(std::string_view data) {
        // The file grows but doesn't shrink, so a write into the middle replaces just those bytes,
        // and a gap left by at() is filled with NULs.
        bytes.resize(std::max(bytes.size(), position + data.size()));
        position += data.copy(&bytes[position], data.size());
        return *this;
    }
    Image& text(const std::string& text) { return raw(text + '\0'); }
    Image& u8(std::initializer_list<int> values) {
        for (const int value : values) raw(std::string(1, static_cast<char>(value)));
        return *this;
    }
    Image& u16(std::initializer_list<int> values) {
        // The low byte goes first, and u8 cuts each value to eight bits: 300 becomes 0x2C 0x01,
        // and -1 becomes 0xFF 0xFF.
        for (const int value : values) u8({value, value >> 8});
        return *this;
    }
    Image& u32(int value) { return u16({value, value >> 16}); }
};

class Runs : public ExamFixture {
protected:
    void add_waveforms();
    void add_results();
    void add_layout();

    // The order matters, because later formulas use earlier readings: the text fields need walk
    // and pain from the timer and PA and PZ from the pressures. The protocol is written last, when
    // its records are complete.
    void add_everything() {
        add_waveforms();
        add_results();
        add_layout();
        write_protocol(station, 1, protocol);
    }

    int run_program(const Strings& arguments = {"7"}) {
        Strings program = {"PAGEGEN"};
        program.insert(program.end(), arguments.begin(), arguments.end());
        return station.run_resident(program).exit_code;
    }

    // A failed run must leave the report's bytes and its file time alone. The report has to exist
    // beforehand, since last_write_time throws for a missing file.
    void expect_failure(int exit_code, const Strings& arguments = {"7"}) {
        const Bytes before = station.read(REPORT);
        const auto time_before = report_time();
        EXPECT_EQ(run_program(arguments), exit_code);
        EXPECT_EQ(station.read(REPORT), before);
        EXPECT_EQ(report_time(), time_before);
    }

    // The shell hands out what its import directory holds, or nothing once the program is empty.
    void set_up_import(const char* program = "IMPORTER") {
        station.change_setup([&](SetupBlock& setup) {
            setup.patient_import_control = program;
            setup.patient_import_path = "C:\\IMPORT\\";
        });
        station.make_directory("C:\\IMPORT");
    }

    std::filesystem::file_time_type report_time() const {
        return std::filesystem::last_write_time(station.host(REPORT));
    }
};

void Runs::add_waveforms() {
    TestDataRecord test = trace_of({9, 255, 256, 300, 7});
    test.view_start = 0;
    test.view_end = 3;
    // The report's channel holds just the low byte of this, 0x80.
    test.baseline = 0x180;
    test.marker_1 = 2;
    test.gain_index = 4;
    test.speed_index = 4;
    test.status_value = 689;
    test.probe_code = 16;
    test.values[3] = 65;
    add(PairVolumeRecord{.place = {'A', 100, 200},
                         .settings = {.cuff_range = {60, 80},
                                      .status_range = {0, 100},
                                      .trace = {.gain_kind = GAIN_KIND_MMHG, .gain = 4},
                                      .waveform = {0, 16, "G\t", "\n\f"}}},
        test);
    add(DopplerRecord{.place = {'L', 101, 201},
                      .trace = {.gain_kind = GAIN_KIND_HZ, .baseline_flags = 0x0C},
                      .waveform = {0, 0, "\rMHz", "\t"}},
        test);
    add(SoloVolumeRecord{.place = {'B', 102, 202}, .settings = {.waveform = {0, 24, "\v", "\16"}}},
        trace_of({1, 2}));
    add(PairPhotoRecord{.place = {'C', 103, 203}, .waveform = {0, 32, "\t", ""}}, trace_of({3}));
    add(SoloPhotoRecord{.place = {'D', 104, 204}, .waveform = {0, 40, "", "s"}}, trace_of({4}));
    // A waveform without samples still gets its channel and titles, with a sample count of 0.
    add(RefillRecord{.place = {'E', 105, 205}, .waveform = {0, 48, "r", ""}}, trace_of({}));
}

void Runs::add_results() {
    // These two pressures feed the formulas of add_layout: PA is 120 from the cursor's value, and
    // PZ is 90 from the entered text.
    add(SoloCuffRecord{.place = {'A', 300, 400}, .value_style = 0x01}, {.values = {120}});
    add(PairCuffRecord{.place = {'Z', 301, 401}, .value_style = 0x0A}, {.output_text = "90"});
    add(NoteRecord{.place_x = 600, .place_y = 1000, .note_text_attr = 1}, result_of("Calm"));
    // tm is 36.5, so the colour is 6.5, cut to 6. It goes above the two low bits of the attribute:
    // 6 * 4 + 1 = 25 in the expected index.
    add(HeatRecord{.place_x = 900,
                   .place_y = 1100,
                   .heat_attr = 1,
                   .heat_colour = "tm - 30",
                   .heat_format = "%s C"},
        result_of("36.5"));

    // The two times, 125 s and 70 s after the start, reach walk and pain through tm, and their
    // difference of 55 is the condition of the first text field.
    TestDataRecord walk = result_of("02:05", SIMULATED_START + 125);
    set_timer_site(walk, 1, "1:10", SIMULATED_START + 70, 0x0202);
    TimerRecord timer{.place_x = 1000,
                      .place_y = 1200,
                      .timer_attr = TIMER_ATTR_RIGHT_ALIGNED | 2,
                      .timer_label = "Walk",
                      .timer_flags = TIMER_PLACES_TEXT | TIMER_LABEL_WITH_TEXT,
                      .timer_formula = "walk = tm"};
    // Stacking puts this site one line of 50 below the timer's own text, at 1250. The label codes
    // expand to the side and the muscle, here BOTH CALVES.
    timer.sites[1] = {TIMER_STACKED | TIMER_PLACES_TEXT | TIMER_LABEL_ALWAYS, 1000, 0, "\17 \20",
                      "pain = tm"};
    add(timer, walk);
}

void Runs::add_layout() {
    // Each formula works on the result of the one before: 90, then 90 / 120 = 0.75, then 1.5,
    // which the text field shows as I=1.50.
    add(FormulaRecord{.formula_1 = "i = PZ", .formula_2 = "i = i / PA", .formula_3 = "i = i * 2"});
    add(TextRecord{.place_x = 1200,
                   .place_y = 50,
                   .text_attr = TEXT_BOLD,
                   .text_condition = "walk - pain == 55",
                   .text_colour = "7",
                   .text_mode = 2,
                   .text_value = "i",
                   .text_format = "I=%4.2f",
                   .text_align = TextAlign::center});
    // In 0x44 the low six bits choose import record 4 and the upper bits place it after the
    // literal, which makes "Dr Who".
    add(TextRecord{
        .text_condition = "1", .text_value = "Dr ", .text_format = "%s", .text_import = 0x44});
    // A graphic of this kind is accepted while its condition is empty and adds nothing to the
    // page; with a condition it ends the run, as AFaultyRecordEndsTheRun shows.
    add(GraphicRecord{.graphic_kind = 1});
    add(GraphicRecord{.place_x = 10,
                      .place_y = 20,
                      .graphic_name = Text<13>::unterminated("BOTHLEGS.GPHX"),
                      .graphic_mirror = 1,
                      .graphic_mirror_x = 30,
                      .area = {1, 2, 3, 4, 5, 6},
                      .graphic_condition = "wa == 3"});
    // Coordinates lose their fraction and keep their low 16 bits: 1200.9 becomes 1200, 2^16 + 100
    // becomes 100, and q - pa = 1080.9 becomes 1080. The first two formulas share one byte, where
    // 9 is limited to 5 and -3 to 0, giving 0x50.
    const LineSpec first{"9",          "-3",  0x12,         {1, 2, 3, 4},
                         "q = 1200.9", "-.5", "2^16 + 100", "q - pa"};
    // 257 and 261 keep their low bytes, 1 and 5, which gives 0x15. k is set by the second formula
    // and used by the third; the value too large for a coordinate and the empty formula both give
    // 0.
    const LineSpec second{"257", "k=261", 0, {}, "k", "10^38 * 10", "-2", ""};
    // A condition of 0 drops both lines, so the report holds two lines from the next two records
    // and not four.
    add(LinesRecord{.lines_condition = "0", .lines = {first, second}});
    add(LinesRecord{.lines_condition = "1", .lines = {first, {}}});
    add(LinesRecord{.lines_condition = "1", .lines = {{{}, second}}});
    protocol.add_page_header({.top_blank_rows = 40});
    add(StudyRecord{});  // of no known type, but never reached
}

// The offsets are written out as numbers rather than taken from the program's own structures, so a
// change in their layout fails the test. The patient block, bytes 2 to 244, comes from the caller
// because a run keeps what the old report had there.
std::string report_of_everything(std::string_view patient_block) {
    Image file;
    file.u8({0xFE, 0x01}).raw(patient_block);
    // A channel takes 18 bytes: x, y, sample position, sample count, two single bytes, two markers
    // and the offsets of its two titles in the pool at 461. The first title with its NUL takes 16
    // bytes, so the second starts at 16.
    file.at(245).u16({100, 200, 16, 3}).u8({0x80, 0}).u16({2, -1, 0, 16});
    file.u16({102, 202, 24, 2}).u8({0, 0}).u16({-1, -1, 42, 45});
    file.u16({103, 203, 32, 1}).u8({0, 0}).u16({-1, -1, 48, 52});
    file.u16({104, 204, 40, 1}).u8({0, 0}).u16({-1, -1, 53, 54});
    file.u16({105, 205, 48, 0}).u8({0, 0}).u16({-1, -1, 56, 58});
    file.at(245 + 11 * 18).u16({101, 201, 0, 3}).u8({0x80, 0x0C}).u16({2, -1, 25, 30});
    file.at(461).text("G 1.5 mmHg/20mm").text(" 65\006256\7").text("5MHz").text("\006192\7 Hz/mm");
    file.text(" 1").text("**").text(".50").text("").text("").text("s").text("r").text("");
    file.at(1261).u8({255, 255, 0}).at(1277).u8({255, 255, 0});
    file.at(1285).u8({1, 2}).at(1293).u8({3}).at(1301).u8({4});
    file.at(4221).u8({0x60, 0, 0x60});
    file.at(4591).u16({300, 400}).u8({0x01}).text("120");
    file.at(4841).u16({301, 401}).u8({0x0A}).text("90");
    // The header ends at 4869. Eight index entries of 7 bytes put the text pool at 4925, its 54
    // bytes put the graphics at 4979, and one graphic of 36 bytes puts the line block at 5015.
    file.at(4851).u32(4869).u16({8}).u32(4979).u16({1}).u32(5015).u16({40});

    file.u16({600, 1000}).u8({1}).u16({0}).u16({750, 1100}).u8({25}).u16({5});
    file.u16({910, 1200}).u8({2}).u16({12}).u16({838, 1200}).u8({2}).u16({18});
    file.u16({1000, 1250}).u8({0}).u16({23}).u16({670, 1250}).u8({0}).u16({28});
    file.u16({1110, 50}).u8({0x3C}).u16({40}).u16({0, 0}).u8({0}).u16({47});
    file.text("Calm").text("36.5 C").text("02:05").text("Walk").text("1:10").text("BOTH CALVES");
    file.text("I=1.50").text("Dr Who");

    file.u16({10, 20}).u32(0).text("BOTHLEGS.GPH").u8({1}).u16({30, 1, 2, 3, 4, 5, 6});
    // The block's head of 8 bytes and two lines of 18 end at 5059, the offset given for the next
    // block. That one is the end block, which points just behind itself, to 5067.
    file.u8({1, 0}).u16({2}).u32(5059);
    file.u16({1200, 0, 100, 1080, 1, 2, 3, 4}).u8({0x50, 0x12});
    file.u16({261, 0, -2, 0, 0, 0, 0, 0}).u8({0x15, 0});
    return file.u8({0, 0}).u16({0}).u32(5067).bytes;
}

TEST_F(Runs, EveryRecordTypeGivesItsBytesAndASecondRunChangesNothing) {
    add_everything();
    set_up_import();
    station.write_text("C:\\IMPORT\\IMPORT.DAT",
                       Image().text("DOE").at(3 * 4920).text("Who").at(4 * 4920).raw("").bytes);
    // The old report is longer than the new one, so a run that failed to cut the file would leave
    // x's at its end.
    std::string old_report(9000, 'x');
    old_report[40] = '\0';  // what follows the end of a name is kept too
    // The patient whom the import is of, or the page would take none of it.
    constexpr size_t NAME_AT =
        offsetof(ReportHeader, patient) + offsetof(PatientBlock, patient_name);
    // The length of 4 takes the NUL along; without it the name would run on into the x's and not
    // match the import.
    old_report.replace(NAME_AT, 4, std::string("DOE", 4));
    station.write_text(REPORT, old_report);
    // The file is dated 100 hours back, so a run that left a fresh time on it would be noticed.
    const auto time = report_time() - std::chrono::hours(100);
    std::filesystem::last_write_time(station.host(REPORT), time);

    const std::string expected = report_of_everything(old_report.substr(2, 243));
    // The second run starts from the first one's output instead of the x's and has to arrive at
    // the same bytes.
    for (int runs = 1; runs <= 2; ++runs) {
        ASSERT_EQ(run_program(), 0);
        EXPECT_THAT(station.read_text(REPORT), testing::ElementsAreArray(expected));
        EXPECT_EQ(report_time(), time);
    }
    EXPECT_EQ(station.read_text("C:\\TEMP\\TEXTI.TMP"), expected.substr(4869, 56));
    EXPECT_EQ(station.read_text("C:\\TEMP\\TEXT.TMP"), expected.substr(4925, 54));
    EXPECT_EQ(station.read_text("C:\\TEMP\\GRAPHICI.TMP"), expected.substr(4979, 36));
    EXPECT_EQ(station.read_text("C:\\TEMP\\VLINE.TMP"), expected.substr(5023, 36));
}

TEST_F(Runs, AnEmptyPageIsAHeaderAndAnEndBlock) {
    write_exam(station, 999, 1, {});
    write_protocol(station, 1, protocol);
    ASSERT_EQ(run_program({"999"}), 0);
    Image file;
    // With nothing to place, all three offsets are the end of the header, 4869, and the end block
    // points to 4869 + 8.
    file.u8({0xFE, 0x01}).at(4851).u32(4869).u16({0}).u32(4869).u16({0}).u32(4869).u16({0});
    EXPECT_EQ(station.read_text("C:\\DATA\\999.PDF"), file.u32(0).u32(4877).bytes);
}

TEST_F(Runs, ACallThatNamesNoReportIsRefused) {
    build();
    write_exam(station, 1000, 1, {});
    // Exam 1000 does exist, so it is its number that is refused. The names in the next loop get as
    // far as the report, and 07 isn't taken for 7.
    for (const Strings& arguments : {Strings{}, {"7", "7"}, {"1000"}}) expect_failure(1, arguments);
    for (const char* exam : {"8", "07", "..\\DATA\\7"}) expect_failure(9, {exam});
    // The same argument that works in run_resident gives 1 when the program is run by itself.
    EXPECT_EQ(station.run({"PAGEGEN", "7"}).exit_code, 1);
    // One byte less than the header's 4869 is no longer a report.
    station.write_text(REPORT, station.read_text(REPORT).substr(0, 4868));
    expect_failure(9);
}

TEST_F(Runs, AnExamWithoutASoundProtocolIsRefused) {
    show({"1", "2"});
    build();
    const std::string sound = station.read_text(protocol_path(1));
    // Two of these files are cut short; the other two keep their length and have one 16-bit word
    // overwritten.
    for (const std::string& faulty :
         {sound.substr(0, 299), sound.substr(0, 899), Image{sound}.at(34).u16({1}).bytes,
          Image{sound}.at(36).u16({301}).bytes}) {
        station.write_text(protocol_path(1), faulty);
        expect_failure(10);
    }
    station.write_text(protocol_path(1), sound);
    // The copy is sound and does exist, so the second name below is refused for its path and not
    // for a missing file.
    station.write_text("C:\\X.STY", sound);
    for (const char* name : {"00000009.sty", "..\\X.STY"}) {
        write_test(station, 0, EXAM, {.study_file = name});
        expect_failure(10);
    }
    // The study name in this file is good, but the file is too short for a test record.
    station.write_text("C:\\DATA\\0.7", Image().text("00000001.sty").at(12012).raw("").bytes);
    expect_failure(10);
    station.remove("C:\\DATA\\0.7");
    expect_failure(10);
}

TEST_F(Runs, AFaultyRecordEndsTheRun) {
    show({"1"});
    build();
    const auto expect_for = [&](int exit_code, const auto& record) {
        start_over();
        add(record);
        write_protocol(station, 1, protocol);
        expect_failure(exit_code);
    };
    // The report from build() above stays in place throughout; expect_for replaces the records and
    // the protocol, and then checks that the report hasn't changed.
    expect_for(1, NoteRecord{.note_flags = NOTE_MODE_INVALID});
    expect_for(1, GraphicRecord{.graphic_kind = 1, .graphic_condition = "1"});
    expect_for(11, StudyRecord{.head = {static_cast<StudyRecordType>(13)}});
}

TEST_F(Runs, RecordsBeyondThe200thAreNotRead) {
    show(Strings(201, "1"));
    EXPECT_EQ(build().text_count, 200);
}

TEST_F(Runs, FileErrorsHaveTheirExitCodes) {
    add_everything();
    build();
    using enum FileOperation;
    // The backslash in \0.7 and \1.7 separates the files of steps 0 and 1 from those of steps 10
    // and 11, whose names end the same way.
    const std::tuple<FileOperation, const char*, int> cases[] = {
        {read, "7.PDF", 9},        {read, "\\0.7", 10},        {read, "\\1.7", 11},
        {create, "VLINE.TMP", 11}, {write, "TEXT.TMP", 1},     {write, "TEXTI.TMP", 1},
        {write, "VLINE.TMP", 1},   {write, "GRAPHICI.TMP", 1}, {open, "TEXT.TMP", 11},
        {create, "7.PDF", 11},     {write, "7.PDF", 11}};
    for (const auto& [operation, path, exit_code] : cases) {
        SCOPED_TRACE(path);
        // This replaces the fault of the pass before, so one operation on one file fails at a
        // time.
        station.file_fault = fail_every(operation, path);
        expect_failure(exit_code);
    }
}

// The shell's loaded import goes onto the page of its own patient alone, and never without a
// record of it that couldn't be read.
TEST_F(Runs, TheLoadedImportGoesWholeOntoItsPatientsPageAlone) {
    constexpr int WARD_RECORD = 4;
    constexpr uint8_t INSTEAD_OF_THE_TEXT = 2 << TEXT_IMPORT_USE_SHIFT;
    add(TextRecord{.text_condition = "1",
                   .text_value = "none",
                   .text_format = "%s",
                   .text_import = INSTEAD_OF_THE_TEXT | WARD_RECORD});
    write_protocol(station, 1, protocol);
    set_up_import();
    station.write_text("C:\\IMPORT\\IMPORT.DAT",
                       Image().text("DOE").at(3 * 4920).text("WARD 4").at(8 * 4920).raw("").bytes);
    // The exam is written anew with another patient while the shell's import stays DOE's. ROE's
    // page therefore falls back to the literal, although the field asks for the import instead of
    // it.
    for (const auto& [patient, text] : {std::pair{"DOE", "WARD 4"}, std::pair{"ROE", "none"}}) {
        write_exam(station, EXAM, 1, {.patient_name = patient});
        ASSERT_EQ(run_program(), 0) << patient;
        ASSERT_EQ(report_texts().size(), 1U) << patient;
        EXPECT_EQ(report_texts()[0].text, text) << patient;
    }

    // The shell loads the patient with the first read; every read of a record after it fails.
    write_exam(station, EXAM, 1, {.patient_name = "DOE"});
    station.file_fault = [reads = 0](FileOperation operation, std::string_view path) mutable {
        // The count is last in the condition, so reads of other files don't advance it; the first
        // read of the import gets through and later ones fail.
        return operation == FileOperation::read && path.ends_with("IMPORT.DAT") && reads++ > 0;
    };
    expect_failure(PAGEGEN_FILE_ERROR);
}

// With import on, an exam whose own copy of its patient's import couldn't be put back would be
// built as one without.
TEST_F(Runs, NoPageIsBuiltWithoutTheExamsOwnImport) {
    add_everything();
    const auto own_copy_of = [&](const char* name) {
        station.write_text("C:\\DATA\\7.imp", Image().text(name).at(3 * 4920).raw("").bytes);
    };
    set_up_import();
    // This copy is the exam's own patient's and stops the run; ROE's below isn't and doesn't. With
    // the import switched off at the end, DOE's copy no longer matters.
    own_copy_of("DOE");
    expect_failure(PAGEGEN_FILE_ERROR);
    own_copy_of("ROE");
    EXPECT_EQ(run_program(), 0);
    own_copy_of("DOE");
    set_up_import("");
    EXPECT_EQ(run_program(), 0);
}

TEST_F(Runs, WhicheverFileOperationFailsTheReportStaysAsItWas) {
    add_everything();
    const Bytes before = station.read(REPORT);
    // The failing operation moves on by one with each pass until a run ends before reaching it.
    // That run is the one that may succeed: a non-zero exit code has to go together with a fault
    // that struck.
    for (int n = 1;; ++n) {
        const FileFault fault(fail_nth_operation(n));
        const int exit_code = run();
        ASSERT_EQ(exit_code != 0, fault.struck()) << n;
        if (exit_code == 0) break;
        ASSERT_EQ(station.read(REPORT), before) << n;
    }
}

}  // namespace
