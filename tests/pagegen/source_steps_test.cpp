// Records that take their test from another step, of this exam or of an earlier one.

#include "exam_fixture.h"

namespace {

constexpr int OTHER_PROTOCOL = 2;
constexpr int MINUTE = 60;

class SourceSteps : public ExamFixture {
protected:
    // The other protocol has an "Ankle" as its step 1, the step and name that the record of
    // ask_other_exams looks for.
    SourceSteps() {
        ProtocolBuilder other("Other study");
        other.add("Ankle", NoteRecord{});
        write_protocol(station, OTHER_PROTOCOL, other);
    }

    // Record 2, which asks for step 1 of an "Ankle" and finds an "Arm" there.
    void ask_other_exams() {
        protocol.add("Arm", FormulaRecord{});
        protocol.add("Ankle", NoteRecord{.source_step = 1});
        // This exam's own step 1 is taken but has another name, so it can't serve as the source
        // and the search goes on to other exams.
        write_test(station, 1, EXAM, result_of("arm"));
    }

    // Its step 1 says which exam it is.
    void add_exam(int exam, uint32_t capture_time, const char* name = "DOE",
                  const char* study_file = "00000002.sty") {
        write_exam(station, exam, OTHER_PROTOCOL, {.patient_name = name});
        TestDataRecord test = result_of("exam " + std::to_string(exam), capture_time);
        test.study_file = study_file;
        write_test(station, 1, exam, test);
    }

    void set_file_time(int exam, int64_t seconds) {
        const std::string path = test_data_path(station.setup(), 1, exam);
        // The file is replaced by its own contents, which changes its time and nothing else.
        ASSERT_EQ(file_replace(path, station.read(path), FileTime{seconds}), FileStatus::ok);
    }
};

TEST_F(SourceSteps, AStepOfTheSameNameIsCopiedFromThisExam) {
    // This exam would qualify as a source, so the empty result below shows that the search stays
    // within the own exam once the step's name matches there.
    add_exam(3, SIMULATED_START);
    protocol.add("Ankle", FormulaRecord{});
    protocol.add("Ankle", NoteRecord{.source_step = 1});
    write_test(station, 2, EXAM, result_of("stale"));
    EXPECT_EQ(build_strings(), Strings{});  // a step that wasn't taken isn't looked for elsewhere

    write_test(station, 1, EXAM, result_of("step 1"));
    {
        // The copy can't be saved, yet the page shows step 1 and the old test stays on disk: the
        // page doesn't depend on the write.
        const FileFault fault(fail_every(FileOperation::write, "\\2.7"));
        EXPECT_EQ(build_strings(), Strings{"step 1"});
        EXPECT_EQ(read_test(station, 2, EXAM).result_text.view(), "stale");
    }
    add(NoteRecord{.note_flags = NOTE_MODE_INVALID});
    EXPECT_EQ(try_build(), 1);
    // The copy is made while the records are handled, so it remains although a later record ends
    // the run.
    EXPECT_EQ(station.read("C:\\DATA\\2.7"), station.read("C:\\DATA\\1.7"));
}

TEST_F(SourceSteps, ThePatientsNearestExamSuppliesTheTestAndTheLaterFileWinsATie) {
    ask_other_exams();
    // The distances from the start are 10, 5 and 6 minutes, before or after alike, so exam 4 wins.
    add_exam(3, SIMULATED_START - 10 * MINUTE);
    add_exam(4, SIMULATED_START - 5 * MINUTE);
    add_exam(5, SIMULATED_START + 6 * MINUTE);
    EXPECT_EQ(build_strings(), Strings{"exam 4"});
    // The saved copy differs from its source in the study file, which becomes this exam's own
    // protocol.
    TestDataRecord copy = read_test(station, 1, 4);
    copy.study_file = "00000001.sty";
    EXPECT_THAT(station.read("C:\\DATA\\2.7"), testing::ElementsAreArray(bytes_of(copy)));

    // 5 minutes after ties with exam 4's 5 minutes before.
    add_exam(10, SIMULATED_START + 5 * MINUTE);
    EXPECT_EQ(build_strings(), Strings{"exam 10"});

    station.remove("C:\\DATA\\0.7");  // without a start, the latest is the nearest
    EXPECT_EQ(build_strings(), Strings{"exam 5"});
}

TEST_F(SourceSteps, FileTimesCountOnlyWhenNoTestHasACaptureTime) {
    ask_other_exams();
    for (const int exam : {3, 4, 5}) add_exam(exam, 0);
    set_file_time(3, SIMULATED_START - 90 * MINUTE);
    set_file_time(4, SIMULATED_START - MINUTE);
    set_file_time(5, SIMULATED_START + 90 * MINUTE);
    EXPECT_EQ(build_strings(), Strings{"exam 4"});
    // One capture time, however far off, outweighs the file times of the others.
    add_exam(2, SIMULATED_START - 1000 * MINUTE);
    EXPECT_EQ(build_strings(), Strings{"exam 2"});
}

TEST_F(SourceSteps, WithoutASuitableExamTheRecordShowsItsOwnTest) {
    ask_other_exams();
    // The exams have the start itself as capture time, so distance can't be what rules them out.
    // In turn: another spelling of the name, a step 1 that isn't an ankle, a protocol that doesn't
    // exist, one named by a path, a test cut short and a report cut short.
    add_exam(1, SIMULATED_START, "Doe");
    add_exam(2, SIMULATED_START, "DOE", "00000001.sty");  // its step 1 is the arm
    add_exam(3, SIMULATED_START, "DOE", "00000009.sty");
    add_exam(4, SIMULATED_START, "DOE", "..\\X.STY");
    station.write("C:\\X.STY", station.read(protocol_path(OTHER_PROTOCOL)));
    add_exam(5, SIMULATED_START);
    station.write_text("C:\\DATA\\1.5", station.read_text("C:\\DATA\\1.5").substr(0, 12012));
    add_exam(6, SIMULATED_START);
    station.write_text("C:\\DATA\\6.PDF", station.read_text("C:\\DATA\\6.PDF").substr(0, 113));
    EXPECT_EQ(build_strings(), Strings{});
    // A search without success must not leave a test file behind for the step.
    EXPECT_FALSE(station.exists("C:\\DATA\\2.7"));

    write_test(station, 2, EXAM, result_of("own"));
    EXPECT_EQ(build_strings(), Strings{"own"});
}

TEST_F(SourceSteps, ARecordThatNamesItselfLooksOnlyAtOtherExams) {
    // This record is step 1 and names step 1. Its own test would match, but exam 3's has to be
    // shown.
    protocol.add("Ankle", NoteRecord{.source_step = 1});
    write_test(station, 1, EXAM, result_of("own"));
    add_exam(3, SIMULATED_START - MINUTE);
    EXPECT_EQ(build_strings(), Strings{"exam 3"});
}

}  // namespace
