// Protocols, patient fields and the data directory, without a screen.

#include "desk.h"
#include "exam/store/data_directory.h"
#include "exam/store/open_exam.h"
#include "exam/store/page_values.h"

using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

// Calls value() on the parse result, so it suits only files that must parse; files expected to be
// refused go straight to study_parse.
std::vector<int> records_with_rows(const Bytes& file) {
    const ProtocolPages protocol = study_parse(file).value();
    std::vector<int> numbers;
    for (const PageRow& row : protocol.rows) numbers.push_back(row.record_number);
    return numbers;
}

// Records are numbered from 1 in the order they are added, so the expected 1 and 4 are "Own" and
// "Timer". "Borrowed" names step 1 as its source, and the record after the page header gets no
// row.
TEST(Protocol, OnlyTestsTakenInThisExamGetRows) {
    ProtocolBuilder protocol("Mixed");
    protocol.add("Own", SoloCuffRecord{});
    protocol.add("Borrowed", SoloCuffRecord{.source_step = 1});
    protocol.add("Text", TextRecord{});
    protocol.add("Timer", TimerRecord{});
    protocol.add_page_header({});
    protocol.add("Past the end", SoloCuffRecord{});
    Bytes file = protocol.bytes();
    // A change to the last byte must not stop the parse, whereas the same one-bit flip at the
    // offsets below does.
    file.back() ^= 1;
    EXPECT_THAT(records_with_rows(file), ElementsAre(1, 4));

    // Counting in blocks of 300 bytes from 0, offsets 5, 1000 and 1540 fall in blocks 0, 3 and 5.
    // Each flip is made on a fresh copy, so every refusal has a single cause.
    for (const int damaged : {5, 3 * 300 + 100, 5 * 300 + 40}) {
        Bytes copy = file;
        copy[damaged] ^= 1;
        EXPECT_FALSE(study_parse(copy)) << damaged;
    }
    file.pop_back();
    EXPECT_FALSE(study_parse(file));
}

TEST(Protocol, RecordsBeyond200AreNotNeeded) {
    ProtocolBuilder protocol("Long");
    for (int i = 0; i < 250; ++i) protocol.add("Page", NoteRecord{});
    Bytes file = protocol.bytes();
    // Keeps the leading block and 200 records. The last 50 are cut off, yet the parse must
    // succeed.
    file.resize(201 * 300);
    EXPECT_EQ(records_with_rows(file).size(), 200U);
}

TEST(PageValues, ShowLengthPressureOrText) {
    // The value goes in at index 7, where the window also ends, because that is the reading a
    // pressure page shows.
    const auto pressure = [](int value) {
        TestDataRecord test{.view_end = 7};
        test.values[7] = value;
        return test;
    };
    // A reversed window, 900 to 5, gives 0mm and an overlong one stops at 999mm. A pressure of
    // 1000 turns into asterisks, and -32768 loses its last digit. An output text takes the place
    // of the pressure, and the deleted flag that of the result text.
    const std::tuple<StudyRecordType, TestDataRecord, std::string> cases[] = {
        {STUDY_REC_REFILL, {.view_start = -40, .view_end = 591}, "150mm"},
        {STUDY_REC_DOPPLER, {.view_start = 8, .view_end = 599}, "149mm"},
        {STUDY_REC_PAIR_PHOTO, {.view_start = 900, .view_end = 5}, "0mm"},
        {STUDY_REC_SOLO_VOLUME, {.view_end = 32000}, "999mm"},
        {STUDY_REC_SOLO_CUFF, pressure(999), "999"},
        {STUDY_REC_PAIR_CUFF, pressure(1000), "***"},
        {STUDY_REC_PAIR_CUFF, pressure(-32768), "-3276"},
        {STUDY_REC_SOLO_CUFF, {.view_end = 32000, .output_text = "CNO"}, "CNO"},
        {STUDY_REC_TIMER, {.result_text = "12:30 rest"}, "12:30"},
        {STUDY_REC_NOTE, {.flags = TEST_DELETED, .result_text = "Gone"}, "D"},
    };
    for (const auto& [type, test, value] : cases) EXPECT_EQ(page_value(type, test), value);
}

// One mark per field, in field order, so a whole form compares as a single string.
std::string editable_fields(const PatientFields& fields) {
    std::string marks;
    for (const PatientFieldDescriptor& field : fields) marks += field.editable ? 'E' : '-';
    return marks;
}

// An import always supplies the name here, but title and second extra field keep their defaults
// "T" and "D2" when form_flags_b is 0.
TEST(PatientFields, TheFormFlagsDecideWhatIsImportedAndWhatIsAsked) {
    const ImportedFields imported{
        "DOE", "7", {"DOE", "7", "no date", std::string(60, 'x'), "Title", "Two", "", "Four"}};
    const struct {
        uint8_t flags_a, flags_b;
        bool with_import;
        const char *editable, *title, *extra_2;
    } cases[] = {
        {0x00, 0x00, false, "EE------", "T", "D2"},
        {0x00, 0x00, true, "--------", "T", "D2"},
        {0x3F, 0x00, false, "EE-EEEEE", "T", "D2"},
        {0x3F, 0x00, true, "---EEEEE", "T", "D2"},
        {0x5F, 0x0F, true, "------E-", "Title", "Two"},
        {0xC5, 0x66, true, "----EEE-", "Title", "Two"},
        {0x40, 0x89, false, "EE-----E", "T", "D2"},
    };
    for (const auto& each : cases) {
        PatientFields fields = patient_field_rules({.title_default = "T",
                                                    .extra_label_1 = "One: ",
                                                    .extra_default_2 = "D2",
                                                    .form_flags_a = each.flags_a,
                                                    .form_flags_b = each.flags_b});
        FieldTexts values;
        // Has to run before the marks are read, since an import locks fields: with both flags 0,
        // "EE------" becomes "--------".
        patient_fields_prepare(fields, values,
                               each.with_import ? std::optional(imported) : std::nullopt, {});
        SCOPED_TRACE(each.editable);
        EXPECT_EQ(editable_fields(fields), each.editable);
        EXPECT_EQ(values[FIELD_NAME], each.with_import ? "DOE" : "");
        EXPECT_EQ(values[FIELD_TITLE], each.title);
        EXPECT_EQ(values[FIELD_EXTRA_2], each.extra_2);
        // The label "One: " takes 5 characters and the 60 imported ones are cut to 35, which makes
        // 40. Without a text the label is left out too.
        EXPECT_EQ(patient_block(fields, values).extra_field_1.view(),
                  each.flags_b == 0x0F ? "One: " + std::string(35, 'x') : "");
    }
}

class DataDirectory : public testing::Test, public ScratchDrive {
protected:
    DataDirectory() { write_protocols(*this); }

    Texts scan() {
        patient_list_scan(setup(), exams);
        Texts names;
        for (const CurrentPatientEntry& entry : exams.entries) names.push_back(entry.file_name);
        return names;
    }

    Failure create(OpenExam& exam) {
        return exam_create(setup(), {LEGS, SIMULATED_START}, exams, exam);
    }

    // Filled by scan() and then used by create(), so a test scans before it creates an exam.
    ExamList exams;
};

TEST_F(DataDirectory, ExamsAreListedByDate) {
    // The dates mix leading zeros with leading spaces and straddle noon, midnight and a year's
    // end. Sorted as plain text, 12:10 AM would come after 1:00 AM and December 2000 after January
    // 2001.
    const char* dates[] = {"01/05/2001  1:00 PM", "01/05/2001 12:30 PM", " 1/05/2001  1:00 AM",
                           "01/05/2001 12:10 AM", "12/31/2000 11:59 PM", " 1/05/2001 10:00 AM"};
    for (int exam = 1; exam <= 6; ++exam)
        write_exam(*this, exam, LEGS, patient("ROE", "", dates[exam - 1]));
    EXPECT_THAT(scan(), ElementsAre("5.PDF", "4.PDF", "3.PDF", "6.PDF", "2.PDF", "1.PDF"));
    EXPECT_EQ(exams.entries[0].line,
              "ROE                          \263Lower Arterial               \263"
              "12/31/2000 11:59 PM ");
}

TEST_F(DataDirectory, TheScanDeletesStraysAndSparesWhatItCannotList) {
    write_taken_exam(*this, 7, patient("LISTED"));
    write_exam(*this, 8, 99, patient("NO PROTOCOL"));
    write_exam(*this, 9, LEGS, patient("PROTOCOL ELSEWHERE"));
    // A copy of a real protocol, so exam 9 is passed over for where its protocol lies and not for
    // a missing one.
    write("C:\\X.STY", read(protocol_path(LEGS)));
    write_test(*this, 0, 9, {.study_file = "..\\X.STY"});
    // Of these, only 7.imp, which belongs to a listed exam, and the overlong name survive. 12.PDF
    // goes because it has no 0.12 beside it, while 8.PDF and 9.PDF have their step 0 and stay,
    // though unlisted.
    for (const char* name : {"7.imp", "MUCHTOOLONG.PDF", "12.PDF", "12.imp", "12.exp", "3.5",
                             "5.imp", "TEMP", "NOTES"}) {
        write_text(std::string("C:\\DATA\\") + name, "x");
    }
    EXPECT_THAT(scan(), ElementsAre("7.PDF"));
    EXPECT_THAT(list("C:\\DATA"), ElementsAre("0.7", "0.8", "0.9", "1.7", "7.IMP", "7.PDF", "8.PDF",
                                              "9.PDF", "MUCHTOOLONG.PDF"));

    write_text("C:\\DATA\\2.PDF", "an orphan that won't go");
    // A stray that cannot be removed must neither end the scan nor turn up in the list.
    const FileFault fault(fail_every(FileOperation::remove, "2.PDF"));
    EXPECT_THAT(scan(), ElementsAre("7.PDF"));
}

TEST_F(DataDirectory, ANewExamTakesTheLowestNumberWithoutAReport) {
    write_taken_exam(*this, 1, patient("LISTED"));
    write_taken_exam(*this, 2, patient("SKIPPED"), 99);
    write_taken_exam(*this, 4, patient("LISTED TOO"));
    scan();
    // Written after the scan, which would have deleted them as strays. exam_create itself has to
    // clear such leftovers, or the new exam 3 would inherit another patient's test and import.
    // Number 2 is not free, since 2.PDF exists even though the scan skips it.
    write_test(*this, 6, 3, blank_test(LEGS));
    write_text("C:\\DATA\\3.imp", "someone else's");

    OpenExam exam;
    EXPECT_EQ(create(exam), std::nullopt);
    EXPECT_EQ(exams.selected().file_name, "3.PDF");
    EXPECT_THAT(list("C:\\DATA"), ElementsAre("0.1", "0.2", "0.3", "0.4", "1.1", "1.2", "1.4",
                                              "1.PDF", "2.PDF", "4.PDF"));
    // The new step 0 is 12013 bytes long: the 12-character protocol name, zeros up to offset
    // 12009, then four more bytes.
    EXPECT_EQ(read_text("C:\\DATA\\0.3"),
              "00000012.sty" + std::string(12009 - 12, '\0') + "\x90\x7D\x5B\x69");
}

TEST_F(DataDirectory, ThereIsRoomFor49ExamsAndTheListFor100) {
    OpenExam exam;
    for (int number = 1; number <= 101; ++number) {
        write_exam(*this, number, LEGS, patient("ROE"));
        // With 48 reports a 49th exam can still be created; with 49 the same call is refused.
        if (number != 48 && number != 49) continue;
        scan();
        EXPECT_EQ(create(exam).value_or(""),
                  number == 48 ? "" : "No more room. Archive or delete patients");
    }
    // The list stops at 100, but the exam it leaves out keeps its report on disk.
    EXPECT_EQ(scan().size(), 100U);
    EXPECT_TRUE(exists("C:\\DATA\\101.PDF"));
}

TEST_F(DataDirectory, NoPassingErrorCostsAnExamAFile) {
    write_taken_exam(*this, 1, patient("ROE"));
    write_text("C:\\DATA\\1.imp", "import");
    const Texts files = list("C:\\DATA");
    const Bytes identity = read("C:\\DATA\\0.1");
    // Each round makes one later file operation fail. The loop ends with the first n that is never
    // reached, when the whole sequence has run without an error.
    for (int n = 1;; ++n) {
        const FileFault fault(fail_nth_operation(n));
        scan();
        // Resuming may fail under the fault, but if it succeeds it must give the right patient.
        // The exam has a test, so the discard must leave its files alone.
        if (std::optional<OpenExam> exam = exam_resume(setup(), 1)) {
            EXPECT_EQ(exam->header.patient.patient_name.view(), "ROE");
            exam_discard_if_empty(setup(), *exam);
        }
        OpenExam another;
        create(another);
        // A superset, because the second exam may add files of its own.
        ASSERT_THAT(list("C:\\DATA"), IsSupersetOf(files)) << "operation " << n;
        ASSERT_EQ(read("C:\\DATA\\0.1"), identity) << "operation " << n;
        if (!fault.struck()) break;
    }
}

}  // namespace
