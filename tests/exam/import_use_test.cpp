// Where the exam manager uses the import data beyond saving it: the exchange files an export
// program is handed, and the exam that an imported patient's import begins.

#include "common/records/read_tries.h"
#include "desk.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

class ImportUse : public Desk {
protected:
    ImportUse() {
        import_patient({"ROE", "42"});
        make_directory("C:\\OUT");
        change_setup([](SetupBlock& setup) {
            setup.exp_control_2 = "C:\\PROGRAMS\\SENDER";
            setup.export_path_2 = "C:\\OUT\\";
        });
        stand_ins["SENDER"] = [](Arguments) { return 0; };
        study_steps({});
    }

    // Fails this many opens of IMPORT.DAT once the identity file of that exam is made.
    void fail_opens_after_the_exam_is_made(int opens, int exam = 1) {
        const std::string identity = "\\0." + std::to_string(exam);
        file_fault = [made = false, opens, identity](FileOperation operation,
                                                     std::string_view path) mutable {
            made = made || (operation == FileOperation::create && path.ends_with(identity));
            return made && operation == FileOperation::open && path.ends_with("IMPORT.DAT") &&
                   opens-- > 0;
        };
    }
};

// Import is switched off with the last patient's files still in its directory, and another patient
// is typed in.
TEST_F(ImportUse, NoExportRunsBesideExchangeFilesWhileImportIsOff) {
    change_setup([](SetupBlock& setup) { setup.patient_import_control = ""; });
    const Outcome outcome = operate(
        "key enter; key 1; type DOE; key enter; type 7; key enter; key enter; wait 1000; "
        "key e; key enter; wait 1000; screenshot refused; key enter; key esc; key esc");
    EXPECT_TRUE(screen("refused").shows("Old files in import path; no export."));
    EXPECT_THAT(runs(outcome), Not(Contains(testing::StartsWith("SENDER"))));
    EXPECT_THAT(list("C:\\IMPORT"), ElementsAre("EXPORT.DAT", "IMPORT.DAT"));
    EXPECT_EQ(read_text("C:\\IMPORT\\EXPORT.DAT"), "order of ROE");
}

TEST_F(ImportUse, AnImportedPatientsExamBeginsWithTheImportAfterAFailedOpen) {
    fail_opens_after_the_exam_is_made(1);
    operate("key enter; key 1; key enter; wait 1000; key esc");
    EXPECT_EQ(patient_of(1).patient_name.view(), "ROE");
    EXPECT_EQ(patient_of(1).patient_id.view(), "42");
    EXPECT_EQ(read_text("C:\\DATA\\1.EXP"), "order of ROE");
}

TEST_F(ImportUse, NoExamBeginsWithoutTheImportThatWontOpen) {
    fail_opens_after_the_exam_is_made(std::numeric_limits<int>::max());
    const Outcome outcome =
        operate("key enter; key 1; wait 500; screenshot unread; key enter; wait 500");
    EXPECT_TRUE(screen("unread").shows("Error reading patient data."));
    EXPECT_THAT(runs(outcome), Not(Contains(testing::StartsWith("PAIRVOL"))));
    EXPECT_FALSE(exists("C:\\DATA\\1.PDF"));
}

// The three tries of a Studies fail; the next Studies takes the import that stayed in place.
TEST_F(ImportUse, AFailedReadAtStudiesLeavesTheImportForTheNextOne) {
    fail_opens_after_the_exam_is_made(FILE_READ_TRIES);
    operate(
        "key enter; key 1; wait 500; key enter; wait 500; screenshot main; key enter; key 1; "
        "key enter; wait 1000; key esc");
    EXPECT_TRUE(screen("main").shows("ROE"));
    EXPECT_EQ(patient_of(1).patient_name.view(), "ROE");
    EXPECT_EQ(read_text("C:\\DATA\\1.EXP"), "order of ROE");
}

// The patient is still the operator's to take an exam of, with the import as it came.
TEST_F(ImportUse, ARoadThatBeginsNoExamLeavesTheImportInPlace) {
    const struct {
        const char* road;
        const char* script;  // up to the message, and from its OK back to the main screen
        const char* back;
        const char* message;
    } roads[] = {
        {"a study that won't start", "key enter; key 3; wait 500", "", "Error setting up study"},
        {"Lookup left", "key l; wait 500", "key esc; wait 500; ",
         "Database missing: Reindex for speed"},
    };
    for (const auto& [road, script, back, message] : roads) {
        operate(std::string(script) + "; screenshot told; key enter; wait 500; " + back +
                "screenshot main");
        EXPECT_TRUE(screen("told").shows(message)) << road;
        EXPECT_TRUE(screen("main").shows("ROE")) << road;
        EXPECT_THAT(list("C:\\IMPORT"), ElementsAre("EXPORT.DAT", "IMPORT.DAT")) << road;
    }
}

TEST_F(ImportUse, NoNewStudyBeginsWithoutTheImportThatWontOpen) {
    fail_opens_after_the_exam_is_made(std::numeric_limits<int>::max(), 2);
    const Outcome outcome = operate(
        "key enter; key 1; key enter; wait 1000; key n; key 1; wait 500; screenshot unread; "
        "key enter; wait 500");
    EXPECT_TRUE(screen("unread").shows("Error reading patient data."));
    EXPECT_THAT(runs(outcome), Not(Contains(testing::StartsWith("PAIRVOL 12 2 "))));
    EXPECT_FALSE(exists("C:\\DATA\\2.PDF"));
}

TEST_F(ImportUse, NoPageIsPrintedWithoutTheImportOfItsExam) {
    write_taken_exam(*this, 1, patient("ROE", "42"));
    write_import("C:\\DATA\\1.IMP", {"ROE", "42"});
    file_fault = fail_every(FileOperation::read, "1.IMP");
    const Outcome outcome =
        operate("key e; key p; key p; wait 500; screenshot refused; key enter; key esc; key esc");
    EXPECT_TRUE(screen("refused").shows("Error reading patient data."));
    EXPECT_THAT(runs(outcome), Not(Contains(testing::StartsWith("MONOPRN"))));
}

// The station stopped between the removals of a renamed exam's side files.
TEST_F(ImportUse, AnOrderLeftWithoutItsImportGoesWhenTheExamIsTakenUp) {
    write_taken_exam(*this, 1, patient("DOE", "7"));
    write_text("C:\\DATA\\1.EXP", "order of ROE");
    operate("key e; key enter; wait 500; key esc");
    EXPECT_FALSE(exists("C:\\DATA\\1.EXP"));
}

}  // namespace
