// The screens that work on a list of exams: current patients, print, archive, export and search.

#include "desk.h"
#include "exam/store/archiving.h"
#include "exam/store/data_directory.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Exams 1 and 3 are the same patient's.
class Lists : public Desk {
protected:
    // Exam 3 spells the name in mixed case but has exam 1's ID, and the tests count on the two
    // being taken for one patient: archiving a page of exam 1 builds the reports of both 1 and 3.
    Lists() {
        // With the index missing, Lookup opens on a message that waits for a key. The scripts that
        // go straight on from key l to a search would lose their next key to it.
        write_empty_index(*this);
        write_taken_exam(*this, 1, patient("ROE", "42", " 1/02/2026  8:00 AM"));
        write_taken_exam(*this, 2, patient("DOE", "7", " 1/03/2026  8:00 AM"));
        write_taken_exam(*this, 3, patient("Roe", "42", " 1/04/2026  8:00 AM"));
    }

    // The exams go in by number, so file N of the archive is exam N, as the expected paths
    // C:\ARCHIVE\3 and C:\VAULT\2 rely on. They leave C:\DATA on the way, and the next new exam is
    // number 1 again. A failed assertion ends this helper, not the test that called it.
    void archive_all() {
        for (const char* name : {"1.PDF", "2.PDF", "3.PDF"})
            ASSERT_TRUE(archive_exam(setup(), name));
    }

    // The program notes its arguments, the info file, and whether the lock is held.
    void set_up_export(uint8_t code) {
        make_directory("C:\\OUT");
        change_setup([&](SetupBlock& setup) {
            setup.exp_control_2 = "C:\\PROGRAMS\\SENDER";
            setup.export_path_2 = "C:\\OUT\\";
            setup.export_code_2 = code;
        });
        // $1 is the exam's number, or END for the closing run, so each run leaves files of its
        // own: INFO2 and ORDER2 for exam 2. A copy whose source is missing makes no file, which is
        // how a test sees that no order was handed over. UNLOCKED appears only if the script can
        // take the lock itself, that is, if nobody holds it. A file FAIL2 makes the run for exam 2
        // exit with 9.
        write_program("C:\\PROGRAMS\\SENDER",
                      "cd $STATION_DRIVE_C; cp TEMP/EXINFO INFO$1; cp IMPORT/EXPORT.DAT ORDER$1\n"
                      "flock -n OUT/LOCK.FIL true && touch UNLOCKED\n"
                      "[ ! -e FAIL$1 ] || exit 9");
    }

    // The patient and the second column of the first rows; the first row is the selected one.
    Texts rows_of(std::string_view shot) const {
        // Rows stand 14 pixels apart from y 29. The selected row is read in another colour than
        // the rest, so a selection anywhere but on the first row leaves that row out of the
        // result.
        Texts rows;
        for (int row = 0; row < 4; ++row) {
            const std::string line =
                screen(shot).read(0, 29 + 14 * row, 35, row == 0 ? BLUE : WHITE, Face::list);
            // A blank row doesn't begin with a letter and is skipped. Of the 35 characters, the
            // first four of the name and the five from column 30 on are kept: "ROE " and "Lower"
            // give "ROE Lower".
            if (std::isalpha(line[0]) != 0) rows.push_back(line.substr(0, 4) + line.substr(30));
        }
        return rows;
    }
};

TEST_F(Lists, TheListScrollsAndDeletesTheSelectedExam) {
    // With the constructor's three this makes 25 exams, more than the window holds, so that the
    // marks for further rows have a reason to appear.
    for (int exam = 4; exam <= 25; ++exam) write_taken_exam(*this, exam, patient("POE"));
    operate(
        "key e; screenshot top; touch 300 290; key down; screenshot scrolled; key del; key n; "
        "touch 500 450 2000; screenshot bottom; key del; key y; key del; key y; key esc");
    const std::string up = " \x18 \x18 \x18";
    const std::string down = " \x19 \x19 \x19";
    EXPECT_THAT(rows_of("top"), ElementsAre("ROE Lower", "DOE Lower", "Roe Lower", "POE Lower"));
    EXPECT_EQ(screen("top").read(0, 295, 6, BLUE, Face::list), down);
    EXPECT_EQ(screen("scrolled").read(0, 15, 6, BLUE, Face::list), up);
    // Exam 2 now stands on the first row, and in the colour of an unselected one: the list has
    // moved up by a row while the selection is further down.
    EXPECT_EQ(screen("scrolled").read(0, 29, 3, WHITE, Face::list), "DOE");
    EXPECT_EQ(screen("bottom").at(0, 295), BLUE);
    // The first Delete is answered with n and removes nothing. The two at the bottom take exam 25
    // and then 24, as the selection falls back to the new last row. That leaves 23 exams of three
    // files each.
    EXPECT_EQ(data_files().size(), 23U * 3);
    EXPECT_FALSE(exists("C:\\DATA\\24.PDF") || exists("C:\\DATA\\1.25"));
}

TEST_F(Lists, ViewStartsTheViewerThatIsSetUp) {
    // Tests that leave this setting alone get PAGEVIEW from the same key. The report is built
    // before either viewer starts, hence PAGEGEN 2 ahead of it in the expected runs.
    change_setup([](SetupBlock& setup) { setup.view_printout = 1; });
    stand_ins["MONOVIEW"] = [](Arguments) { return 0; };
    EXPECT_THAT(runs(operate("key e; key down; key v; key esc")),
                ElementsAre("PAGEGEN 2", "MONOVIEW C:\\DATA\\2.PDF"));
}

TEST_F(Lists, EveryKeyIsHarmlessOnAnEmptyList) {
    // The constructor's three exams go with the directory. It is made again at once, so the
    // screens find an empty directory and not a missing one.
    remove("C:\\DATA");
    make_directory("C:\\DATA");
    const Outcome outcome = operate(
        "key e; screenshot empty; key del; key v; key enter; key down; key e; "
        "key p; key p; key ctrl+a; key v; key esc; key a; key p; key v; key ctrl+a; key y; key "
        "esc; "
        "key l; key u; key n; key enter; key u; key v; key del; key esc");
    EXPECT_THAT(runs(outcome), IsEmpty());
    EXPECT_TRUE(screen("empty").shows("Archive"));
    EXPECT_FALSE(screen("empty").shows("Delete"));
}

TEST_F(Lists, AnExamWithADamagedProtocolDoesNotOpen) {
    // The exams were written while the protocol was whole, so the damage is first met when exam 1
    // is opened. All nine files, three for each exam, must outlast the failed attempt.
    write_text(protocol_path(LEGS), read_text(protocol_path(LEGS)).substr(0, 600));
    operate("key e; key enter; screenshot error; key enter; key esc");
    EXPECT_TRUE(screen("error").shows("Failed to load page."));
    EXPECT_EQ(data_files().size(), 9U);
}

TEST_F(Lists, PrintingSkipsAReportThatCannotBeBuiltAndStopsAtARendererThatFails) {
    // arguments[0] is the program's name and arguments[1] the exam's number. The exit code 11 for
    // exam 2 is what the screen words as "File error."
    stand_ins["PAGEGEN"] = [](Arguments arguments) { return arguments[1] == "2" ? 11 : 0; };
    const Outcome outcome = operate(
        "key e; key down; key down; key p; key ctrl+a; wait 500; "
        "key p; key m; screenshot color; key ctrl+b; screenshot missing; key enter; "
        "key p; key ctrl+b; screenshot skipped; key enter; wait 500; key esc");
    // The first job, by ctrl+a, prints 1 and 3. The colour job prints nothing, because this test
    // installs no COLORPRN. The last one, back on MONOPRN, leaves out exam 2 after its message and
    // still prints 1 and 3.
    EXPECT_EQ(read_text("C:\\PRINTER.PCL"),
              "<C:\\DATA\\1.PDF><C:\\DATA\\3.PDF><C:\\DATA\\1.PDF><C:\\DATA\\3.PDF>");
    EXPECT_TRUE(screen("color").shows("Mono"));
    EXPECT_EQ(screen("color").read(0, 466, 61, WHITE, Face::list),
              "Printer Queue Status: Waiting                     \263 Copies: 1");
    EXPECT_TRUE(screen("missing").shows("colorprn error:DOS -2 ."));
    EXPECT_TRUE(screen("skipped").shows("pagegen error:File error."));
}

TEST_F(Lists, AJobTakesTheNextFreeSlotOfTheQueue) {
    // At 0 the print screen starts out with COLORPRN, without the press of m that the test before
    // needs.
    change_setup([](SetupBlock& setup) { setup.printout_in = 0; });
    write_program("C:\\PROGRAMS\\COLORPRN", "exit 0");
    const Outcome outcome = run_child("key p; key ctrl+b; screenshot full; key enter; key esc", [] {
        PrintQueueBlock& queue = svc_print_queue();
        // Only slots 98 and 4 can take a job, since a finished slot counts as free. The search
        // begins behind slot 97: the first job gets 98, the second wraps round to 4, and the third
        // finds nothing. PAGEGEN 3 is still expected, because a report is built before its slot is
        // looked for.
        queue.slots.fill({1, SLOT_PRINTING});
        queue.slots[4].slot_state = SLOT_DONE;
        queue.slots[98].slot_state = SLOT_FREE;
        queue.current_slot = 97;
        spawn_and_wait({"EXAMDESK", "P"});
    });
    EXPECT_THAT(runs(outcome),
                ElementsAre("TEST", "PAGEGEN 1", "COLORPRN C:\\DATA\\1.PDF C:\\TEMP\\98.PRT",
                            "PAGEGEN 2", "COLORPRN C:\\DATA\\2.PDF C:\\TEMP\\04.PRT", "PAGEGEN 3"));
    EXPECT_TRUE(screen("full").shows("Print queue is full"));
}

TEST_F(Lists, EachReportIsBuiltAndExportedWithItsOwnImportOrNone) {
    import_patient({"POE", "9"});
    // Exam 2 has import data of its own, in lower-case names, while POE's lies in C:\IMPORT and
    // becomes that of the new exam 4. Exams 1 and 3 have none.
    write_import("C:\\DATA\\2.imp", {"DOE", "7"});
    write_text("C:\\DATA\\2.exp", "order of DOE");
    set_up_export(0);
    study_steps({});
    operate(
        "key enter; key 1; key enter; wait 500; key p; key ctrl+b; wait 500; key v; "
        "key e; key a; wait 500; key a; key ctrl+b; key y");
    // Each entry is an exam and the patient whose import lay ready when its report was built.
    // Printing all builds 1 to 4, View builds 4 again, and archiving builds 1 to 4 once more. The
    // export in between adds nothing, as it runs SENDER without PAGEGEN.
    EXPECT_EQ(built(), "1: 2:DOE 3: 4:POE 4:POE 1: 2:DOE 3: 4:POE ");
    EXPECT_FALSE(exists("C:\\ORDER1") || exists("C:\\ORDER3"));
    EXPECT_EQ(read_text("C:\\ORDER2"), "order of DOE");
    EXPECT_EQ(read_text("C:\\ORDER4"), "order of POE");
}

// Exams 2 and 3 have import data of their own. A removal of exam 3's that fails leaves it behind.
class LeftImport : public Lists {
protected:
    LeftImport() {
        // C:\IMPORT starts out empty here. An exam's own copies are put back there when the exam
        // is opened, built or exported, and have to be gone again before the next exam has its
        // turn.
        change_setup([](SetupBlock& setup) {
            setup.patient_import_control = "C:\\PROGRAMS\\FETCH";
            setup.patient_import_path = "C:\\IMPORT\\";
        });
        make_directory("C:\\IMPORT");
        write_import("C:\\DATA\\2.imp", {"DOE", "7"});
        write_text("C:\\DATA\\2.exp", "order of DOE");
        // The third record holds a word of its own, so that its files are told apart.
        write_import("C:\\DATA\\3.imp", {"Roe", "42", "THIRD"});
        write_text("C:\\DATA\\3.exp", "order of THIRD");
    }

    // Export All from the page list of the exam that stands so many rows down the current list.
    void export_all_of(int rows_down, const std::string& shot) {
        // Zero rows down is exam 1, two rows down is exam 3. The exam is opened first, so its
        // import data already lies in C:\IMPORT when Export All begins with other exams.
        std::string keys = "key e; ";
        for (int row = 0; row < rows_down; ++row) keys += "key down; ";
        operate(keys + "key enter; wait 500; key e; key a; wait 500; screenshot " + shot +
                "; key enter; key esc");
    }

    void fail_removing_exam_3s(std::string ending, bool once) {
        file_fault = [this, ending, once, failed = false](FileOperation operation,
                                                          std::string_view path) mutable {
            // The content decides, not the name: IMPORT.DAT is the name under which any exam's
            // data lies there, and only the copy holding THIRD is exam 3's. Removals of the other
            // exams' copies go through.
            const bool exam_3s = operation == FileOperation::remove && path.ends_with(ending) &&
                                 exists(path) && read_text(path).find("THIRD") != std::string::npos;
            // With once set, the second removal succeeds, so a test can see whether it is tried
            // again. Otherwise the files stay for the whole run.
            if (!exam_3s || (once && failed)) return false;
            return failed = true;
        };
    }
};

TEST_F(LeftImport, AnExamWithoutImportDataOfItsOwnIsBuiltWithNone) {
    fail_removing_exam_3s("IMPORT.DAT", true);
    operate("key e; key enter; wait 500; key p; key ctrl+b; wait 500; key v; wait 500; key esc");
    // Exam 3 is built last by the print job, and the removal of its data then fails. View builds
    // exam 1 right after, and the empty entry at the end shows that Roe's data didn't reach it.
    EXPECT_EQ(built(), "1: 2:DOE 3:Roe 1: ");
}

TEST_F(LeftImport, NoExportTakesExchangeFilesThatCouldNotBeRemoved) {
    set_up_export(0);
    // The ending covers both IMPORT.DAT and EXPORT.DAT. Exam 3 is opened and its files can't be
    // cleared away, so the batch has to stop before SENDER runs for exam 1, which has no import.
    fail_removing_exam_3s(".DAT", false);
    export_all_of(2, "refused");
    EXPECT_TRUE(screen("refused").shows("export error:File error."));
    EXPECT_FALSE(exists("C:\\ORDER1"));
    EXPECT_FALSE(exists("C:\\INFO1"));
}

// An export program would take an exam whose import couldn't be restored for one without any.
TEST_F(LeftImport, NoExamIsExportedWithoutTheImportDataItHas) {
    set_up_export(0);
    // The file is there but can't be read, which refuses the export. The next test has the other
    // case, a file that reads well and is too short.
    file_fault = fail_every(FileOperation::read, "2.imp");
    export_all_of(1, "refused");
    EXPECT_TRUE(screen("refused").shows("export error:File error."));
    EXPECT_FALSE(exists("C:\\INFO2"));
}

TEST_F(LeftImport, AnExamWhoseImportIsTooShortToLoadIsExportedWithNone) {
    set_up_export(0);
    // Three bytes are no import record, so exam 2 counts as one without import. Its order in 2.exp
    // then stays behind as well: SENDER runs and leaves INFO2, but no ORDER2.
    write_text("C:\\DATA\\2.imp", "DOE");
    export_all_of(1, "exported");
    EXPECT_FALSE(screen("exported").shows("export error"));
    EXPECT_TRUE(exists("C:\\INFO2"));
    EXPECT_FALSE(exists("C:\\ORDER2"));
}

TEST_F(LeftImport, UpdateHistoryCarriesOnlyTheImportOfThatPatient) {
    ASSERT_TRUE(archive_exam(setup(), "1.PDF"));
    study_steps({});
    stand_ins["ARCHKEEP"] = [this](Arguments arguments) {
        auto header = read_as<ReportHeader>("C:\\DATA\\1.PDF");
        // The whole patient block is copied, so the new exam holds ROE and 42 and can be compared
        // with whatever import data is lying about.
        header.patient = read_as<ReportHeader>(arguments[2]).patient;
        write("C:\\DATA\\1.PDF", bytes_of(header));
        return 0;
    };
    const std::string history_of_roe = "key u; key 2; wait 500; key v; wait 500; key esc";

    // Exam 3 is opened and left, and its import data stays behind.
    fail_removing_exam_3s("IMPORT.DAT", true);
    operate("key e; key down; key enter; wait 500; key esc; wait 500; key l; key n; key enter; " +
            history_of_roe);
    // Exam 3's data names Roe with ID 42, which is the archived patient, and is still not carried
    // along: it is the copy of another exam and wasn't loaded at the main screen.
    EXPECT_EQ(built(), "1: ");

    // Loaded at the main screen: the same name, but another patient's ID.
    file_fault = nullptr;
    // Frees number 1 once more for the second history run.
    exam_delete(setup(), "1.PDF");
    write_import("C:\\IMPORT\\IMPORT.DAT", {"ROE", "9"});
    // With a patient loaded, Lookup searches for that name by itself, so n and Enter are left out
    // here. The new entry in built() comes after the one of the first run.
    operate("key l; " + history_of_roe);
    EXPECT_EQ(built(), "1: 1: ");
}

TEST_F(Lists, ArchivingAPageBuildsAllOfThePatientsAndFillsBothArchives) {
    make_directory("C:\\SECOND");
    change_setup([](SetupBlock& setup) { setup.archive_path_2 = "C:\\SECOND\\"; });
    operate("key e; key a; key ctrl+b; key n; key p; key y; screenshot after; key esc");
    // Only exam 1 is archived, as the list afterwards shows, yet the report of exam 3 is built
    // with it because it is the same patient's.
    EXPECT_EQ(built(), "1: 3: ");
    EXPECT_THAT(rows_of("after"), ElementsAre("DOE Lower", "Roe Lower"));
    EXPECT_EQ(read("C:\\SECOND\\1.QVR"), read("C:\\ARCHIVE\\1"));

    remove("C:\\SECOND");
    operate("key e; key a; key ctrl+a; key y; screenshot error; key enter; key esc");
    EXPECT_TRUE(screen("error").shows("Error archiving exam."));
    // File 2 had already reached the first archive when the second one turned out to be missing.
    // The data directory still holds two exams of three files each: an exam leaves it only once
    // both archives have it.
    EXPECT_THAT(list("C:\\ARCHIVE"), ElementsAre("0", "1", "2"));
    EXPECT_EQ(data_files().size(), 6U);
}

TEST_F(Lists, NothingIsArchivedUnlessEveryPageCouldBeBuiltInFull) {
    import_patient({"POE", "9"});
    write_import("C:\\DATA\\2.imp", {"DOE", "7"});
    file_fault = fail_every(FileOperation::read, "2.imp");
    operate("key e; key a; key ctrl+b; key y; screenshot import; key enter; key esc");
    EXPECT_TRUE(screen("import").shows("Error archiving exam."));

    file_fault = nullptr;
    // Exams 1 and 2 build without trouble and only the last one fails. The archive is empty all
    // the same, so every report is built before the first is archived.
    stand_ins["PAGEGEN"] = [](Arguments arguments) { return arguments[1] == "3" ? 1 : 0; };
    operate("key e; key a; key ctrl+b; key y; screenshot page; key enter; key esc");
    EXPECT_TRUE(screen("page").shows("pagegen error:Internal error."));
    EXPECT_THAT(list("C:\\ARCHIVE"), IsEmpty());
}

// The list line of the last export stays when it can be neither rewritten nor removed.
TEST_F(Lists, NoExportGoesOutWithAnotherPatientsListLine) {
    set_up_export(0);
    write_text("C:\\TEMP\\EXINFO", "SOMEONE ELSE");
    const FileFaultHook create = fail_every(FileOperation::create, "EXINFO");
    const FileFaultHook remove = fail_every(FileOperation::remove, "EXINFO");
    // There is one hook for all file operations, so the two faults are joined into one. If either
    // operation succeeded, the old line would be gone and the export could go ahead.
    file_fault = [=](FileOperation operation, std::string_view path) {
        return create(operation, path) || remove(operation, path);
    };
    operate(
        "key e; key enter; wait 500; key e; key a; wait 500; screenshot refused; key enter; "
        "key esc");
    EXPECT_TRUE(screen("refused").shows("export error:File error."));
    EXPECT_FALSE(exists("C:\\INFO1"));
}

TEST_F(Lists, AnExportBatchHoldsTheLockUntilItsEndRun) {
    // The 129 in the expected runs is these two flags put together, handed to the program as its
    // last argument. Window mode is also why CMDOW runs ahead of each SENDER.
    set_up_export(EXPORT_CLEAR_BEFORE_RUN | EXPORT_WINDOW_MODE);
    change_setup([](SetupBlock& setup) {
        setup.exp_control_1 = "C:\\PROGRAMS\\OTHER";
        setup.export_name_1 = "Ward server";
    });
    write_program("C:\\PROGRAMS\\CMDOW", "exit 0");
    for (const char* path : {"C:\\OUT\\a.txt", "C:\\OUT\\old.lock.fil", "C:\\FAIL2"})
        write_text(path, "x");
    const Outcome outcome = operate(
        "key e; key e; screenshot first; key left; screenshot second; key a; screenshot error; "
        "key enter; key esc");

    EXPECT_TRUE(screen("first").shows("Ward server"));
    EXPECT_TRUE(screen("second").shows("SENDER"));
    EXPECT_TRUE(screen("error").shows("export error:No patient name, etc..."));
    // FAIL2 ends the batch at exam 2, so there is no run for exam 3, but END still follows. That
    // UNLOCKED is missing covers this last run too.
    EXPECT_THAT(runs(outcome),
                ElementsAre("CMDOW /WM", "SENDER 1 C:\\OUT\\ 129", "CMDOW /WM",
                            "SENDER 2 C:\\OUT\\ 129", "CMDOW /WM", "SENDER END C:\\OUT\\ 129"));
    // The literal loses its closing NUL when it becomes a string, and the info file has one, so it
    // is added by hand.
    EXPECT_EQ(read_text("C:\\INFO2"),
              std::string("DOE                          \263Lower Arterial               \263"
                          " 1/03/2026  8:00 AM ") +
                  '\0');
    EXPECT_FALSE(exists("C:\\UNLOCKED"));
    // Clearing took a.txt and spared both names that end in LOCK.FIL, whatever their case.
    EXPECT_THAT(list("C:\\OUT"), ElementsAre("LOCK.FIL", "OLD.LOCK.FIL"));
}

TEST_F(Lists, AnExportWaitsTenSecondsForTheLock) {
    set_up_export(EXPORT_CLEAR_BEFORE_RUN);
    write_text("C:\\OUT\\THEIRS", "x");
    // The lock lasts as long as this object, so it has to live until after operate. THEIRS shows
    // that the directory is cleared only by whoever has the lock.
    const File held_elsewhere = File::lock("C:\\OUT\\lock.fil");
    const Outcome outcome = operate(
        "key e; key e; key enter; wait 9000; screenshot waiting; wait 1000; screenshot given_up; "
        "key enter; key esc; key esc");
    EXPECT_FALSE(screen("waiting").shows("Export in use"));
    EXPECT_TRUE(screen("given_up").shows("Export in use; try again later."));
    EXPECT_THAT(runs(outcome), IsEmpty());
    EXPECT_TRUE(exists("C:\\OUT\\THEIRS"));
}

// Without its backslash, the path's lock and clearing would be files beside the directory.
TEST_F(Lists, AnExportWithoutAPathTouchesNothing) {
    set_up_export(EXPORT_CLEAR_BEFORE_RUN);
    write_text("C:\\KEEP", "x");
    write_text("C:\\OUTLINE.TXT", "x");
    // Joined to the second path, the lock's name would give C:\OUTLOCK.FIL, and OUTLINE.TXT would
    // be among the names that begin with the path. KEEP stands for what an empty path could reach.
    for (const char* path : {"", "C:\\OUT"}) {
        change_setup([path](SetupBlock& setup) { setup.export_path_2 = path; });
        EXPECT_THAT(
            runs(operate("key e; key e; key p; screenshot error; key enter; key esc; key esc")),
            IsEmpty());
        EXPECT_TRUE(screen("error").shows("Export Path 2 must end in \\.")) << path;
        EXPECT_THAT(list("C:\\"), testing::IsSupersetOf({"KEEP", "OUTLINE.TXT"})) << path;
        EXPECT_FALSE(exists("C:\\LOCK.FIL"));
        EXPECT_FALSE(exists("C:\\OUTLOCK.FIL"));
    }
}

TEST_F(Lists, AnExportSparesTheJobsThatWaitForThePrinter) {
    set_up_export(0);
    run_child("key e; key enter; key esc", [this] {
        // Slot 1 has a job waiting and slot 0 has none. The export clears old print files out of
        // C:\TEMP, and 01.PRT must still be there for the printer.
        svc_print_queue().slots[1] = {1, SLOT_QUEUED};
        for (const char* path : {"C:\\TEMP\\00.PRT", "C:\\TEMP\\01.PRT"}) write_text(path, "job");
        spawn_and_wait({"EXAMDESK", "P"});
    });
    EXPECT_THAT(list("C:\\TEMP"), ElementsAre("01.PRT", "EXINFO"));
}

TEST_F(Lists, ArchivedExamsAreFoundShownPrintedAndDeleted) {
    archive_all();
    const Outcome outcome = operate(
        "key l; screenshot start; key n; type oe; screenshot typing; key enter; screenshot name; "
        "key s; screenshot again; key i; type 42; key enter; screenshot id; "
        "key s; key d; type 1/04; key enter; screenshot date; key v; key p; key p; wait 500; "
        "key del; key y; key s; key d; touch 580 330; key enter; screenshot deleted; key esc");
    EXPECT_FALSE(screen("start").shows("Update History"));
    EXPECT_EQ(screen("typing").find("NAME: oe"), (FoundText{0, 20, YELLOW, Face::small}));
    // A name is found by any part of it and in either case: "oe" is in ROE, DOE and Roe.
    EXPECT_THAT(rows_of("name"), ElementsAre("ROE Lower", "DOE Lower", "Roe Lower"));
    EXPECT_TRUE(screen("again").shows("Cancel Search"));
    EXPECT_THAT(rows_of("id"), ElementsAre("ROE Lower", "Roe Lower"));
    EXPECT_THAT(rows_of("date"), ElementsAre("Roe Lower"));
    EXPECT_THAT(rows_of("deleted"), ElementsAre("ROE Lower"));
    // An archived report is shown and printed from the archive file itself, so no PAGEGEN runs.
    EXPECT_THAT(runs(outcome),
                ElementsAre("PAGEVIEW C:\\ARCHIVE\\3", "MONOPRN C:\\ARCHIVE\\3 C:\\TEMP\\00.PRT"));
}

// The defaults' archive 1 is not the one that the index describes.
TEST_F(Lists, LookupDeletesNothingWhileTheSetupIsntTheSites) {
    archive_all();
    const Bytes index = read(ARCHIVE_INDEX_PATH);
    // On the defaults, Esc on the main screen doesn't end the station.
    const auto delete_first = [this](const char* shot) {
        run({"STATION"}, "wait 3000; key l; key n; key enter; key del; screenshot " +
                             std::string(shot) + "; key enter; key esc");
    };
    // Two ways to end up without the site's setup: first a file that can't be opened, then one
    // that opens and holds nothing but zeros. The second overwrites the file, so it has to come
    // last.
    file_fault = fail_every(FileOperation::open, "setup.hdw");
    delete_first("unreadable");
    file_fault = nullptr;
    write(SETUP_PATH, Bytes(SETUP_BLOCK_SIZE));
    delete_first("zeros");
    for (const char* shot : {"unreadable", "zeros"})
        EXPECT_TRUE(screen(shot).shows("Setup file unreadable; no delete.")) << shot;
    EXPECT_THAT(list("C:\\ARCHIVE"), ElementsAre("0", "1", "2", "3"));
    EXPECT_TRUE(read(ARCHIVE_INDEX_PATH) == index);
}

TEST_F(Lists, TheSearchGetsPastADamagedOrMissingIndex) {
    archive_all();
    write_text(ARCHIVE_INDEX_PATH, std::string(500, 'x'));
    operate(
        "key l; key n; type DOE; key enter; screenshot corrupt; key enter; "
        "key s; key n; key enter; screenshot second; key esc");
    EXPECT_TRUE(screen("corrupt").shows("Database corrupt: Reindex for speed"));
    // Without a usable index the second column holds the ID in place of the study, hence the 7
    // with its padding. The second search types no name and still finds DOE alone, so the name
    // typed before stands.
    EXPECT_THAT(rows_of("second"), ElementsAre("DOE 7    "));
    EXPECT_TRUE(screen("second").shows("\263ID "));

    remove(ARCHIVE_INDEX_PATH);
    operate(
        "key l; screenshot missing; key enter; key i; type 7; key enter; screenshot first; "
        "key esc");
    // A missing index is reported as soon as Lookup opens, a damaged one only when the first
    // search reads it. The keys before the screenshots differ for that reason.
    EXPECT_TRUE(screen("missing").shows("Database missing: Reindex for speed"));
    EXPECT_THAT(rows_of("first"), ElementsAre("DOE 7    "));
}

// The exams archived into C:\VAULT, DOE's import loaded, and a history run that carries the
// archived patient into the new exam 1 and then says so.
class History : public Lists {
protected:
    History() {
        make_directory("C:\\VAULT");
        // The path has to change before archive_all, or the exams would go to the archive that the
        // other tests use.
        change_setup([](SetupBlock& setup) { setup.archive_path_1 = "C:\\VAULT\\"; });
        archive_all();
        import_patient({"DOE", "7"});
        study_steps({});
        stand_ins["ARCHKEEP"] = [this](Arguments arguments) {
            auto header = read_as<ReportHeader>("C:\\DATA\\1.PDF");
            const PatientBlock& archived = read_as<ReportHeader>(arguments[2]).patient;
            // Only name and ID are carried over. The new exam keeps its own date, which the first
            // test below checks against START_DATE.
            header.patient.patient_name = archived.patient_name;
            header.patient.patient_id = archived.patient_id;
            write("C:\\DATA\\1.PDF", bytes_of(header));
            *carried = true;
            return 0;
        };
    }

    std::shared_ptr<bool> carried = std::make_shared<bool>(false);
};

TEST_F(History, ReadsTheConfiguredArchiveAndKeepsTheImport) {
    const Outcome outcome = operate(
        "key l; screenshot found; key u; key f10; key u; key 2; wait 500; key p; key p; wait 500; "
        "key esc");
    EXPECT_THAT(rows_of("found"), ElementsAre("DOE Lower"));
    EXPECT_FALSE(screen("found").shows("Search Again"));
    // ARCHKEEP is handed DOE's archived report, the number of the new exam and the protocol of the
    // chosen study. F10 had closed the study menu once before without starting anything.
    EXPECT_THAT(runs(outcome),
                ElementsAre("ARCHKEEP archkeep C:\\VAULT\\2 1 00000300.sty", "SOLOPHOT 300 1 1 1 1",
                            "PAGEGEN 1", "MONOPRN C:\\DATA\\1.PDF C:\\TEMP\\00.PRT"));
    EXPECT_EQ(built(), "1:DOE ");
    EXPECT_EQ(patient_of(1).patient_name.view(), "DOE");
    EXPECT_EQ(patient_of(1).exam_date.view(), START_DATE);

    stand_ins["ARCHKEEP"] = [](Arguments) { return 9; };
    operate("key l; key n; key enter; key u; key 1; screenshot error; key enter; key enter");
    EXPECT_TRUE(screen("error").shows("Error performing update history."));
}

// The new exam holds the patient's order though nothing of the patient data was changed.
TEST_F(History, KeepsTheOrderOfTheImportedPatient) {
    operate("key l; key u; key 2; wait 500; key esc");
    EXPECT_EQ(read_text("C:\\DATA\\1.EXP"), "order of DOE");
    EXPECT_TRUE(exists("C:\\DATA\\1.IMP"));
}

// Once the history is carried, the archived report that it came from has no more say.
TEST_F(History, KeepsTheImportThroughAFailedOpenOfTheArchive) {
    file_fault = [done = carried, failed = false](FileOperation operation,
                                                  std::string_view path) mutable {
        const bool archived = operation == FileOperation::open && path.ends_with("VAULT\\2");
        // The order of the three conditions matters: exchange runs only for an open of the
        // archived report after the history was carried. Earlier opens succeed and don't use up
        // the one failure.
        return *done && archived && !std::exchange(failed, true);
    };
    operate("key l; key u; key 2; wait 500; key p; key p; wait 500; key esc");
    EXPECT_EQ(built(), "1:DOE ");
}

}  // namespace
