/*
 * Drives the patient import, partly through the whole shell and partly by calling
 * svc_import_export from a child program. The exchange files in C:\IN are the state that counts: a
 * load or a restore takes a patient from IMPORT.DAT, with an order in EXPORT.DAT, and a clear or
 * the next restore must get rid of both. Many tests first leave a patient called LAST there, then
 * make a file operation fail and check that LAST is neither taken for another patient nor passed
 * over without an error code.
 */
#include <gmock/gmock.h>

#include "common/gate/client.h"
#include "support/exam_files.h"
#include "support/station.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Lays the records end to end, each filled up with zero bytes to 4920, so record n starts at (n -
// 1) * 4920. A record may not be longer than that, or the unsigned difference wraps and the string
// can't be built.
std::string import_file(const std::vector<std::string>& records) {
    std::string file;
    for (const std::string& record : records)
        file += record + std::string(4920 - record.size(), '\0');
    return file;
}

class Import : public testing::Test {
protected:
    Import() {
        station.make_directory("C:\\IN");
        station.change_setup([](SetupBlock& setup) {
            setup.patient_import_control = "C:\\PROGRAMS\\FETCH";
            // The path needs its closing backslash, since file names are put straight after it.
            setup.patient_import_path = "C:\\IN\\";
        });
    }

    // In a child: the last patient's exchange files, loaded.
    void load_last_patient() const {
        // Three records are enough to load; the restore test below shows two being refused with
        // -2.
        station.write_text("C:\\IN\\IMPORT.DAT", import_file({"LAST", "", ""}));
        station.write_text("C:\\IN\\EXPORT.DAT", "of the last patient");
        EXPECT_EQ(svc_import_export(IMPX_LOAD), 0);
    }

    Station station;
};

TEST_F(Import, AProgramOnTheDriveFillsThePatientGrid) {
    station.write_text("C:\\READY", import_file({"DOE JANE", "A-17", "Ward 3"}));
    // The program writes import.dat in small letters, and the shell must find it as IMPORT.DAT.
    station.write_program("C:\\PROGRAMS\\FETCH",
                          R"(cp "$STATION_DRIVE_C/READY" "$STATION_DRIVE_C/IN/import.dat")");
    const Outcome run =
        station.run({"STATION"}, "wait 500; touch 300 450; screenshot grid; key esc");
    EXPECT_THAT(run.programs(), Contains("run FETCH C:\\IN\\ 0 \"Other Text\""));
    const Screen grid = station.screen("grid");
    EXPECT_EQ(grid.find("DOE JANE"), (FoundText{0, 234, WHITE, Face::list}));
    EXPECT_EQ(grid.find("A-17"), (FoundText{240, 234, WHITE, Face::list}));
    EXPECT_EQ(grid.find("Other Text"), (FoundText{480, 216, WHITE, Face::list}));

    station.stand_ins["EXAMDESK"] = [](Arguments) { return 0; };
    station.change_setup([](SetupBlock& setup) {
        setup.patient_import_code = IMPORT_RUNS_BY_ITSELF | IMPORT_GOES_ON_TO_STUDIES;
    });
    EXPECT_THAT(station.run({"STATION"}, "wait 500; key esc").programs(),
                Contains("run EXAMDESK M"));
}

// FETCH is named in the setup but isn't written here. The error ends with the Enter key, and the
// shell goes on to a normal exit.
TEST_F(Import, AMissingProgramIsReported) {
    EXPECT_EQ(
        station.run({"STATION"}, "wait 500; key i; screenshot error; key enter; key esc").exit_code,
        0);
    EXPECT_TRUE(station.screen("error").shows("ERR running import control."));
}

TEST_F(Import, ARecordIsReadInPiecesThatStopAtItsEnd) {
    station.write_text("C:\\IN\\IMPORT.DAT",
                       import_file({"SMITH", "1", "", std::string(4920, 'x')}));
    station.run_child("", [] {
        ImportText text;
        // The record may be just the beginning of the name asked for: SMITH matches SMITH JOHN.
        EXPECT_EQ(svc_import_export(IMPX_MATCH_NAME, "SMITH JOHN"), 0);
        EXPECT_EQ(svc_import_export(IMPX_MATCH_NAME, "SMYTH"), -1);
        EXPECT_EQ(svc_import_export(4, text), 80);
        // Records count from 1, and a record of 4920 bytes comes as 61 pieces of 80 and one of 40.
        // The call before the loop took the first of the 61.
        for (int piece = 1; piece < 61; ++piece)
            EXPECT_EQ(svc_import_export(IMPX_NEXT_TEXT, text), 80);
        EXPECT_EQ(svc_import_export(IMPX_NEXT_TEXT, text), 40);
        EXPECT_EQ(svc_import_export(IMPX_NEXT_TEXT, text), 0);
        for (const int record : {0, 5, 64}) EXPECT_EQ(svc_import_export(record, text), -2);
    });
}

TEST_F(Import, RestoringAnExamLeavesNothingOfTheLastPatient) {
    station.write_text("C:\\IN\\IMPORT.DAT", import_file({"LAST", "", ""}));
    station.write_text("C:\\IN\\EXPORT.DAT", "of the last patient");
    write_exam(station, 12, 1, {.patient_name = "THIS"});
    station.write_text("C:\\DATA\\12.IMP", import_file({"THIS", "", ""}));
    station.run_child("", [&] {
        {
            // The fault lasts until the end of the block, so the restore below meets no fault. A
            // save whose write fails must leave no part of 3.imp.
            const FileFault fault(fail_every(FileOperation::write, "3.imp"));
            EXPECT_EQ(svc_import_export(IMPX_SAVE_IMPORT, "C:\\DATA\\3.imp"), IMPORT_FAULTY);
            EXPECT_THAT(station.list("C:\\DATA"), ElementsAre("0.12", "12.IMP", "12.PDF"));
        }
        ImportText name;
        EXPECT_EQ(svc_import_export(IMPX_RESTORE, "12.PDF"), 0);
        svc_import_export(IMPX_GET_NAME, name);
        EXPECT_STREQ(name.data(), "THIS");
        // Exam 12 has no order of its own, so the last patient's EXPORT.DAT must be gone.
        EXPECT_THAT(station.list("C:\\IN"), ElementsAre("IMPORT.DAT"));

        {
            const FileFault fault(fail_every(FileOperation::read, "12.imp"));
            EXPECT_EQ(svc_import_export(IMPX_RESTORE, "12.PDF"), IMPORT_LEFT_OVER);
            EXPECT_EQ(svc_import_export(IMPX_QUERY), -1);
        }

        // One that is too short to load leaves none, and says so as a load does.
        station.write_text("C:\\DATA\\12.IMP", import_file({"THIS", ""}));
        EXPECT_EQ(svc_import_export(IMPX_RESTORE, "12.PDF"), -2);
        EXPECT_EQ(svc_import_export(IMPX_QUERY), -1);
        EXPECT_THAT(station.list("C:\\IN"), IsEmpty());
    });
}

TEST_F(Import, NoRestoreTakesWhatAFailedClearLeft) {
    station.run_child("", [&] {
        // Leaves both files of LAST in place behind a clear. The fault ends with the lambda, so
        // the restore that follows can remove what the clear could not.
        const auto leave_last_patient = [&] {
            load_last_patient();
            const FileFault fault(fail_every(FileOperation::remove, ".DAT"));
            svc_import_export(IMPX_CLEAR);
        };
        leave_last_patient();
        EXPECT_EQ(svc_import_export(IMPX_RESTORE, "12.PDF"), IMPORT_ABSENT);
        EXPECT_EQ(svc_import_export(IMPX_QUERY), IMPORT_ABSENT);
        EXPECT_THAT(station.list("C:\\IN"), IsEmpty());

        // Whatever can't be removed either is reported, and still not loaded.
        station.write_text("C:\\DATA\\12.IMP", import_file({"THIS", "", ""}));
        for (const char* left : {"IMPORT.DAT", "EXPORT.DAT"}) {
            leave_last_patient();
            const FileFaultHook stays = fail_every(FileOperation::remove, left);
            const FileFaultHook unread = fail_every(FileOperation::read, "12.imp");
            // Both faults have to hold during the one restore, so they are joined in a single
            // hook.
            const FileFault fault([&](FileOperation operation, std::string_view path) {
                return stays(operation, path) || unread(operation, path);
            });
            EXPECT_EQ(svc_import_export(IMPX_RESTORE, "12.PDF"), IMPORT_LEFT_OVER) << left;
            EXPECT_EQ(svc_import_export(IMPX_QUERY), IMPORT_ABSENT) << left;
        }
    });
}

// Neither a clear nor an import run may pass over another patient's exchange files in silence.
TEST_F(Import, WhatCannotBeRemovedIsSaid) {
    station.run_child("", [&] {
        // A search that fails counts like a file that stays: the clear can't tell that the
        // directory is empty.
        const std::vector<FileFaultHook> faults = {
            fail_every(FileOperation::remove, "EXPORT.DAT"),
            fail_every(FileOperation::remove, "IMPORT.DAT"),
            fail_every(FileOperation::search, "IN\\"),
        };
        for (const FileFaultHook& hook : faults) {
            load_last_patient();
            const FileFault fault(hook);
            EXPECT_EQ(svc_import_export(IMPX_CLEAR), IMPORT_LEFT_OVER);
            EXPECT_EQ(svc_import_export(IMPX_QUERY), IMPORT_ABSENT);
        }
        load_last_patient();
        EXPECT_EQ(svc_import_export(IMPX_CLEAR), 0);
        EXPECT_THAT(station.list("C:\\IN"), IsEmpty());

        for (const char* left : {"IMPORT.DAT", "EXPORT.DAT"}) {
            load_last_patient();
            const FileFault fault(fail_every(FileOperation::remove, left));
            EXPECT_EQ(svc_import_export(IMPX_RUN_CONTROL), IMPORT_LEFT_OVER) << left;
        }
    });
}

// An exam's copy may be left from before its patient was renamed while import was off.
TEST_F(Import, AnExamsCopyIsRestoredOnlyForThePatientItsReportBears) {
    struct Row {
        const char* copy_name;
        const char* copy_id;
        const char* report_name;  // none: the exam has no report
        const char* report_id;
        bool restored;
    };
    // The id decides between equal names, as 42 against 43. With equal ids the report's name may
    // go on with another word, as JR does, but SMITH isn't taken for SMITHSON.
    const Row rows[] = {
        {"THIS", "", "THIS", "", true},
        {"SMITH JOHN", "42", "SMITH JOHN JR", "42", true},
        {"SMITH JOHN", "42", "SMITH JOHN", "43", false},
        {"SMITH", "", "SMITHSON", "", false},
        {"SMITH", "", "DOE", "", false},
        {"THIS", "", nullptr, "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.copy_name) + " for " +
                     (row.report_name ? row.report_name : "none"));
        // The rows share one station, so the report of the row before has to go.
        station.remove("C:\\DATA\\12.PDF");
        if (row.report_name != nullptr)
            write_exam(station, 12, 1,
                       {.patient_name = row.report_name, .patient_id = row.report_id});
        station.write_text("C:\\DATA\\12.IMP", import_file({row.copy_name, row.copy_id, ""}));
        station.write_text("C:\\DATA\\12.EXP", "order of the copy");
        station.run_child("", [&] {
            // LAST is loaded first, so a refused copy has to leave the directory empty and the
            // name blank, not merely unchanged.
            load_last_patient();
            EXPECT_EQ(svc_import_export(IMPX_RESTORE, "12.PDF"), row.restored ? 0 : IMPORT_ABSENT);
            ImportText name;
            svc_import_export(IMPX_GET_NAME, name);
            EXPECT_STREQ(name.data(), row.restored ? row.copy_name : "");
        });
        const std::vector<std::string> handed_on = {"EXPORT.DAT", "IMPORT.DAT"};
        EXPECT_EQ(station.list("C:\\IN"), row.restored ? handed_on : std::vector<std::string>());
    }
}

// The setup may name another import directory while a patient is loaded, where another
// patient's files stand.
TEST_F(Import, APatientLoadedFromAnotherDirectoryIsForgotten) {
    station.make_directory("C:\\ELSE");
    station.write_text("C:\\ELSE\\IMPORT.DAT", import_file({"OTHER", "9", "his ward"}));
    station.run_child("", [&] {
        load_last_patient();
        // Changes the live setup without a load. The files there are complete, and still must not
        // pass for the loaded patient's.
        svc_setup_block().patient_import_path = "C:\\ELSE\\";
        ImportText text;
        EXPECT_EQ(svc_import_export(IMPX_QUERY), IMPORT_ABSENT);
        EXPECT_EQ(svc_import_export(3, text), IMPORT_ABSENT);
        svc_import_export(IMPX_GET_NAME, text);
        EXPECT_STREQ(text.data(), "");
    });
}

// An exam's order is exactly what its import brought: none when it brought none.
TEST_F(Import, SavingAnImportWithoutOrderLeavesTheExamNone) {
    station.write_text("C:\\DATA\\3.exp", "an order before");
    station.run_child("", [&] {
        load_last_patient();
        // Removed after the load, so the patient counts as loaded but has no order to save.
        station.remove("C:\\IN\\EXPORT.DAT");
        {
            // Saving no order means removing the old 3.exp. If that fails the save must say so, or
            // the exam would quietly keep an order that isn't its own.
            const FileFault fault(fail_every(FileOperation::remove, "3.exp"));
            EXPECT_EQ(svc_import_export(IMPX_SAVE_EXPORT, "C:\\DATA\\3.exp"), IMPORT_FAULTY);
        }
        EXPECT_EQ(svc_import_export(IMPX_SAVE_EXPORT, "C:\\DATA\\3.exp"), 0);
    });
    EXPECT_FALSE(station.exists("C:\\DATA\\3.exp"));
}

// The loaded patient's file that fails to open once is there all the same.
TEST_F(Import, AQueryTriesTheFileAgainAndSaysWhenItWontOpen) {
    station.run_child("", [&] {
        load_last_patient();
        int fails = 1;
        {
            const FileFault fault([&](FileOperation operation, std::string_view path) {
                // The counter is touched only for an open of IMPORT.DAT, so exactly the first such
                // open fails and the second succeeds.
                return operation == FileOperation::open && path.ends_with("IMPORT.DAT") &&
                       fails-- > 0;
            });
            EXPECT_EQ(svc_import_export(IMPX_QUERY), 0);
        }
        const FileFault fault(fail_every(FileOperation::open, "IMPORT.DAT"));
        // With every open failing the answer is unreadable, not absent: the patient is still
        // there.
        EXPECT_EQ(svc_import_export(IMPX_QUERY), IMPORT_UNREADABLE);
    });
}

TEST_F(Import, SparesWaitingPrintJobs) {
    station.run_child("", [&] {
        for (const char* name : {"01.PRT", "02.PRT", "03.PRT", "TEXT.TMP"})
            station.write_text(std::string("C:\\TEMP\\") + name, "");
        // Slot n goes with file 0n.PRT. Slots 1 and 2 still wait or print, so 01 and 02 stay; slot
        // 3 is done, so 03.PRT goes along with TEXT.TMP.
        svc_print_queue().slots = {{{}, {1, SLOT_QUEUED}, {1, SLOT_PRINTING}, {0, SLOT_DONE}}};
        svc_import_export(IMPX_RUN_CONTROL);
    });
    EXPECT_THAT(station.list("C:\\TEMP"), ElementsAre("01.PRT", "02.PRT"));
}

}  // namespace
