// The operator's way from the study menu through an exam.

#include <sys/resource.h>

#include <filesystem>
#include <fstream>

#include "desk.h"
#include "exam/store/data_directory.h"
#include "platform/host/dos_names.h"
#include "platform/host/machine.h"
#include "platform/registers.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Studies, Legs, and the three fields that its protocol asks for.
const std::string NEW_LEGS_EXAM =
    "key enter; key 1; type ROE; key enter; type 42; key enter; type 7B; key enter; ";

TEST_F(Desk, TheArgumentChoosesTheRoad) {
    // Exit code 4 stands for three refusals: no argument, one too many, and a good argument
    // without the resident shell.
    EXPECT_EQ(run_resident({"EXAMDESK"}).exit_code, 4);
    EXPECT_EQ(run_resident({"EXAMDESK", "M", "P"}).exit_code, 4);
    EXPECT_EQ(run({"EXAMDESK", "M"}).exit_code, 4);
    write_empty_index(*this);
    // The case of the letter counts. A small m leads to the search, while the capital M that the
    // module fault test starts with leads to the studies.
    EXPECT_EQ(run_resident({"EXAMDESK", "m"}, "screenshot search; key esc").exit_code, 0);
    EXPECT_TRUE(screen("search").shows("DATE"));
}

TEST_F(Desk, TheStudyMenuScrollsAndRemembersItsWindows) {
    std::vector<MenuNode> seven;
    for (int i = 1; i <= 6; ++i) seven.push_back(study_entry("Study " + std::to_string(i), i));
    // Study 6 alone gets the protocol for the arms, so SOLOPHOT 300 in the expected runs proves
    // that the touch at the end chose this entry.
    seven[5].protocol = ARMS;
    seven.push_back(submenu("Nothing in here at all, sorry", {}));
    write("C:\\STUDIES\\MENUTREE.MNU",
          menu_file_bytes(submenu("  Studies ", {submenu("Arterial", seven)})));
    study_steps({});
    const Outcome outcome = operate(
        "key enter; screenshot root; key 2; key left; key right; key right; key pgdn; "
        "screenshot paged; key end; key enter; key down; key enter; key 1; screenshot empty; "
        "key esc; key up; screenshot back; touch 300 300; key enter; key enter; key esc");

    // The spaces round the title in the menu file don't count: 56 is half of the seven letters at
    // 16 pixels each, which centres the bare word on x 319.
    EXPECT_EQ(screen("root").find("Studies"), (FoundText{319 - 56, 60, YELLOW, Face::large}));
    EXPECT_TRUE(screen("root").shows("Arterial >"));
    EXPECT_EQ(screen("paged").find(">>").value().y, 279 + 19);
    // The last page holds entries 3 to 7. Study 3 is at its top, the submenu with its >> at the
    // bottom, and only the mark for rows above is shown.
    EXPECT_EQ(screen("paged").find("Study 3").value().y, 120);
    EXPECT_TRUE(screen("paged").shows("\x18 \x18 \x18"));
    EXPECT_FALSE(screen("paged").shows("\x19 \x19 \x19"));
    EXPECT_TRUE(screen("empty").shows("Nothing in here at all, sorry"));
    // Leaving the empty submenu brings back the same page of the list, not its beginning.
    EXPECT_TRUE(screen("back") == screen("paged"));
    EXPECT_THAT(runs(outcome), ElementsAre("SOLOPHOT 300 1 1 1 1"));
}

TEST_F(Desk, LeavingTheMenuKeepsTheImportedPatient) {
    import_patient({"DOE", "7"});
    operate("key enter; key f10");
    // Leaving with F10 and failing on a file that is no menu are both ends before an exam exists,
    // so the import has to stay and C:\DATA has to stay empty.
    write_text("C:\\STUDIES\\MENUTREE.MNU", std::string(88, 'x'));
    operate("key enter; screenshot corrupt; key x");
    EXPECT_TRUE(screen("corrupt").shows("file was corrupted."));
    EXPECT_TRUE(exists("C:\\IMPORT\\IMPORT.DAT"));
    EXPECT_THAT(data_files(), IsEmpty());
}

TEST_F(Desk, AnExamGoesFromPatientDataToTheArchive) {
    write_empty_index(*this);
    // A step is the program's exit code and the row it ended on. 2 goes on and 3 goes back: {2, 3}
    // leads from PAIRVOL to row 6, {3, 7} from NOTEPAGE back to row 6, {3, 6} back to row 3. {12,
    // 6} builds and shows the report and then returns to row 6. The last step, {2, 8}, goes on
    // from the last page and so reaches the page list.
    study_steps({{2, 3}, {2, 6}, {3, 7}, {3, 6}, {16, 3}, {12, 6}, {0, 6}, {2, 8}});
    const Outcome outcome = operate(
        "key enter; key 1; touch 180 166; type OE; screenshot name; key enter; type 42; key enter; "
        "type 7B; key enter; wait 2000; screenshot pages; key v; key p; key c; screenshot print; "
        "key p; wait 1000; key a; screenshot archive; key p; key y");

    EXPECT_THAT(runs(outcome),
                ElementsAre("PAIRVOL 12 1 1 4 1", "SOLOCUFF 12 1 6 1 6", "NOTEPAGE 12 1 7 2 7",
                            "SOLOCUFF 12 1 6 1 6", "PAIRVOL 12 1 1 4 3", "SOLOCUFF 12 1 6 1 6",
                            "PAGEGEN 1", "PAGEVIEW C:\\DATA\\1.PDF", "SOLOCUFF 12 1 6 1 6",
                            "NOTEPAGE 12 1 7 2 7", "PAGEGEN 1", "PAGEVIEW C:\\DATA\\1.PDF",
                            "PAGEGEN 1", "MONOPRN C:\\DATA\\1.PDF C:\\TEMP\\00.PRT", "PAGEGEN 1"));
    // Only OE was typed; the E before it came from the touch on the screen's keyboard.
    EXPECT_EQ(screen("name").find("Name: EOE"), (FoundText{80, 52, YELLOW, Face::large}));
    const Screen pages = screen("pages");
    EXPECT_EQ(pages.find("Exam Date:  1/05/2026  9:00 AM"), (FoundText{0, 28, WHITE, Face::list}));
    EXPECT_EQ(pages.find("Doctor: HOUSE"), (FoundText{328, 14, WHITE, Face::list}));
    EXPECT_EQ(pages.find("150mm\263RIGHT Calf"), (FoundText{0, 86 + 28, WHITE, Face::list}));
    EXPECT_TRUE(pages.shows("120  \263Brachial"));
    EXPECT_TRUE(pages.shows("Norma\263History"));
    EXPECT_EQ(pages.at(279, 86 + 6 * 14), LIGHT_CYAN);
    // MONOPRN ran once and the printer got the file twice: key c had raised the number of copies.
    EXPECT_EQ(read_text("C:\\PRINTER.PCL"), "<C:\\DATA\\1.PDF><C:\\DATA\\1.PDF>");

    const ReportHeader header{
        .patient = {"LOWER EXTREMITY", "EOE", "42", START_DATE, "Room: 7B", "Doctor: HOUSE"}};
    EXPECT_THAT(read("C:\\ARCHIVE\\1"), testing::ElementsAreArray(bytes_of(header)));
    EXPECT_THAT(data_files(), IsEmpty());
}

TEST_F(Desk, BackFromTheFirstPageLeadsIntoThePatientData) {
    // The exit code 3 on row 1 has no page to go back to and opens the patient data instead. The
    // second start ends with 1, which leads to the page list.
    study_steps({{3, 1}, {1, 4}});
    const Outcome outcome = operate(NEW_LEGS_EXAM +
                                    "type X; key pgup; key backspace; key enter; key enter; "
                                    "wait 500; key pgup; wait 500; touch 100 150; key pgup; "
                                    "wait 500; key esc");
    EXPECT_THAT(runs(outcome), ElementsAre("PAIRVOL 12 1 1 4 1", "PAIRVOL 12 1 1 4 1",
                                           "PAIRVOL 12 1 1 4 3", "SOLOCUFF 12 1 6 1 6"));
    // X went to the end of the last field, where the cursor stands on return. Page Up then moved
    // to the ID, and the backspace made 42 into 4.
    EXPECT_EQ(patient_of(1).patient_id.view(), "4");
    EXPECT_EQ(patient_of(1).extra_field_1.view(), "Room: 7BX");
}

TEST_F(Desk, AProgramThatEndsEarlyOrIsMissingLeadsToThePageList) {
    stand_ins["PAIRVOL"] = [](Arguments) { return 4; };
    // It leaves the result word at 0, which as a row would be the one before the first.
    const Outcome outcome =
        operate(NEW_LEGS_EXAM +
                "wait 500; panel 6 2000; key pgup; wait 500; key v; key p; key a; "
                "key n; screenshot pages; key esc");
    EXPECT_THAT(runs(outcome), ElementsAre("PAIRVOL 12 1 1 4 1"));
    EXPECT_TRUE(screen("pages").shows("DATA \263 LOCATION"));
    // No test was saved, so View, Print and Archive start nothing, and 0.1 is all that is left of
    // the exam. In the next test the program writes a test before it ends, and there 1.PDF stays
    // too.
    EXPECT_THAT(data_files(), ElementsAre("0.1"));
}

// Stands before the shell's gate and reports a fault at every module check.
void break_the_module() {
    // The old vector has to be read before it is replaced below. It is static because a lambda
    // that captures anything wouldn't convert to a plain function pointer.
    static const auto shell = reinterpret_cast<FarEntry>(low_memory().vectors[GATE_VECTOR]);
    const FarEntry gate = [](Registers& registers) {
        // Has to be read before the call, since afterwards BX holds the shell's answer and no
        // longer the number of the service.
        const uint16_t service = registers.bx;  // the gate leaves BX equal to AX
        shell(registers);
        if (service == SVC_CHECK_MODULE) registers.ax = registers.bx = 1;
    };
    low_memory().vectors[GATE_VECTOR] = reinterpret_cast<InterruptHandler>(gate);
}

TEST_F(Desk, AModuleFaultEndsTheRunAndLeavesTheExam) {
    study_steps({});
    stand_ins["PAIRVOL"] = [this](Arguments) {
        EXPECT_EQ(svc_print_queue().study_running, 1);
        write_test(*this, 1, 1, blank_test(LEGS));
        return 2;
    };
    const Outcome outcome = run_child("key 1; key enter; key enter; key enter", [] {
        break_the_module();
        spawn_and_wait({"EXAMDESK", "M"});
        EXPECT_EQ(svc_print_queue().study_running, 0);
    });
    EXPECT_THAT(runs(outcome), ElementsAre("TEST", "PAIRVOL 12 1 1 4 1"));
    EXPECT_THAT(data_files(), ElementsAre("0.1", "1.1", "1.PDF"));
}

TEST_F(Desk, ANewStudyKeepsThePatientAndTheFieldsWithTheSameLabel) {
    study_steps({});
    const Outcome outcome = operate(NEW_LEGS_EXAM +
                                    "clock 2026-01-05 13:05:00; key n; key 2; wait 500; "
                                    "screenshot pages; key esc");
    EXPECT_THAT(runs(outcome), ElementsAre("PAIRVOL 12 1 1 4 1", "SOLOPHOT 300 2 1 1 1"));
    // The protocol for the arms doesn't ask for the room, so that field is dropped, and the doctor
    // moves up from the second extra field to the first. The date is the new study's own, 13:05
    // written as 1:05 PM.
    const PatientBlock expected{"UPPER EXTREMITY", "ROE", "42", " 1/05/2026  1:05 PM",
                                "Doctor: HOUSE"};
    const PatientBlock stored = patient_of(2);
    EXPECT_THAT(bytes_of(expected), testing::ElementsAreArray(bytes_of(stored)));
    EXPECT_EQ(patient_of(1).exam_date.view(), START_DATE);
}

TEST_F(Desk, AFailedNewStudyLeavesTheOpenExamAsItWas) {
    study_steps({{1, 3}});
    const Outcome outcome = operate(NEW_LEGS_EXAM +
                                    "wait 500; screenshot before; key n; key 3; screenshot first; "
                                    "key enter; screenshot second; key enter; screenshot after; "
                                    "key pgup; wait 500; key p; key p; wait 500; key esc");
    EXPECT_TRUE(screen("first").shows("Error setting up study"));
    EXPECT_TRUE(screen("second").shows("Error creating page."));
    // The whole screen is compared, and the keys after it go on with exam 1: its page is taken
    // again and its report printed.
    EXPECT_TRUE(screen("after") == screen("before"));
    EXPECT_THAT(runs(outcome), ElementsAre("PAIRVOL 12 1 1 4 1", "PAIRVOL 12 1 1 4 3", "PAGEGEN 1",
                                           "MONOPRN C:\\DATA\\1.PDF C:\\TEMP\\00.PRT"));
}

TEST_F(Desk, AnImportedPatientIsNotAskedForAndIsKeptWithEachStudy) {
    import_patient({"DOE", "7"});
    study_steps({});
    operate(
        "key enter; key 1; screenshot first; key enter; wait 500; key n; key 1; wait 500; "
        "key esc");
    EXPECT_TRUE(screen("first").shows("Room: "));
    // Both studies get their own pair of exchange files, though the patient was imported once.
    // C:\IMPORT is emptied only after that.
    EXPECT_THAT(data_files(), ElementsAre("0.1", "0.2", "1.1", "1.2", "1.EXP", "1.IMP", "1.PDF",
                                          "2.EXP", "2.IMP", "2.PDF"));
    EXPECT_EQ(patient_of(2).patient_id.view(), "7");
    EXPECT_THAT(list("C:\\IMPORT"), IsEmpty());
}

// Fails one operation on a file of the new exam's, or once the patient's screen has waited a while.
FileFaultHook fail_once(FileOperation failing, std::string ending, bool after_a_while) {
    return [=, made = std::optional<int64_t>(), failed = false](FileOperation operation,
                                                                std::string_view path) mutable {
        // 0.1 is the first file of a new exam, so its creation marks the time from which the wait
        // is counted. IMPORT.DAT is also opened before then, for the main screen, and those opens
        // have to succeed.
        if (operation == FileOperation::create && path.ends_with("0.1"))
            made = machine_calendar_seconds();
        const bool waited = !after_a_while || (made && machine_calendar_seconds() > *made + 2);
        // exchange comes last, so that only an operation that matches in every other way uses up
        // the one failure.
        return operation == failing && waited && dos_upper(path).ends_with(ending) &&
               !std::exchange(failed, true);
    };
}

// An exam that lost its copy of the exchange files would be exported and reported without them.
TEST_F(Desk, AnImportedPatientIsSavedOnlyWithTheExchangeFiles) {
    study_steps({});
    const std::vector<FileFaultHook> faults = {
        fail_once(FileOperation::write, "1.EXP", false),
        fail_once(FileOperation::write, "1.IMP", false),
        fail_once(FileOperation::open, "IMPORT.DAT", true),
    };
    for (size_t i = 0; i < faults.size(); ++i) {
        SCOPED_TRACE(i);
        // A saved exam takes the exchange files with it, so each round needs new ones, and their
        // bytes have to be read before operate moves them.
        import_patient({"DOE", "7"});
        const Bytes imported = read("C:\\IMPORT\\IMPORT.DAT");
        const Bytes exported = read("C:\\IMPORT\\EXPORT.DAT");
        file_fault = faults[i];
        operate(
            "key enter; key 1; wait 3000; key enter; screenshot error; key enter; key enter; "
            "wait 500; key esc");
        EXPECT_TRUE(screen("error").shows("Error saving patient data."));
        EXPECT_EQ(read("C:\\DATA\\1.IMP"), imported);
        EXPECT_EQ(read("C:\\DATA\\1.EXP"), exported);
        // The paths above name exam 1, so its number has to be free again for the next round.
        exam_delete(setup(), "1.PDF");
    }
}

// From the box's first file operation on, it may map only so much more than it has by then.
FileFaultHook limit_address_space(uint64_t more) {
    return [more, limited = false](FileOperation, std::string_view) mutable {
        // The hook fails no operation. It serves as a place to run code inside the box, and only
        // the first call does anything.
        if (std::exchange(limited, true)) return false;
        uint64_t pages = 0;
        // The first number in statm is the size of the whole address space in pages. Multiplied by
        // the page size and raised by the allowance, it becomes the new soft limit.
        std::ifstream("/proc/self/statm") >> pages;
        rlimit limit{};
        getrlimit(RLIMIT_AS, &limit);
        limit.rlim_cur = pages * sysconf(_SC_PAGESIZE) + more;
        setrlimit(RLIMIT_AS, &limit);
        return false;
    };
}

TEST_F(Desk, AHugeExchangeFileIsCopiedWithBoundedMemory) {
    constexpr uint64_t EIGHT_GIB = uint64_t{8} << 30;
    constexpr uint64_t ONE_GIB = uint64_t{1} << 30;
    import_patient({"DOE", "7"});
    const Bytes imported = read("C:\\IMPORT\\IMPORT.DAT");
    {
        std::fstream exchange(host("C:\\IMPORT\\EXPORT.DAT"));
        // Writing four bytes at 8 GiB - 4 gives the file its size and leaves a hole before them,
        // so the test needn't write 8 GiB. Opening for reading and writing keeps the "order of
        // DOE" at the start.
        exchange.seekp(EIGHT_GIB - 4);
        exchange << "last";
    }
    study_steps({});
    // A copy that held the whole file in memory would need eight times what the limit allows.
    file_fault = limit_address_space(ONE_GIB);
    operate("key enter; key 1; key enter; wait 500; key esc");
    EXPECT_EQ(read("C:\\DATA\\1.IMP"), imported);
    EXPECT_EQ(std::filesystem::file_size(host("C:\\DATA\\1.EXP")), EIGHT_GIB);
    using Four = std::array<char, 4>;
    EXPECT_EQ(read_as<Four>("C:\\DATA\\1.EXP"), (Four{'o', 'r', 'd', 'e'}));
    EXPECT_EQ(read_as<Four>("C:\\DATA\\1.EXP", EIGHT_GIB - 4), (Four{'l', 'a', 's', 't'}));
}

TEST_F(Desk, ANewStudyStaysWithAPatientWhoWasTypedOverTheImportedOne) {
    import_patient({"DOE", "7"});
    study_steps({});
    operate(
        "key enter; key 1; key enter; wait 500; key pgdn; key home; type R; key esc; "
        "key enter; key n; key 2; wait 500; key v; key esc");
    // Home and R turned DOE into ROE by typing over the first letter. The import is still DOE's,
    // so the new study goes without it, as the empty entry in built() shows.
    EXPECT_EQ(patient_of(2).patient_name.view(), "ROE");
    EXPECT_EQ(built(), "2: ");
}

TEST_F(Desk, PatientInfoRewritesTheReportOnlyAfterAChange) {
    write_taken_exam(*this, 1, patient("ROE"));
    // The text behind the header stands for a built page. A rewrite would lose it, so equal bytes
    // prove that looking at the data wrote nothing.
    std::string report = read_text("C:\\DATA\\1.PDF") + "the page";
    report.replace(62, 30, 30, '9');  // an ID without its NUL
    write_text("C:\\DATA\\1.PDF", report);
    operate("key e; key enter; key pgdn; key enter; key enter; key esc; key esc");
    EXPECT_EQ(read_text("C:\\DATA\\1.PDF"), report);

    file_fault = [reads = 0](FileOperation operation, std::string_view path) mutable {
        // The list's scan, the exam's header, whose import it is, and then Pat. Info's.
        return operation == FileOperation::read && path.ends_with("1.PDF") && ++reads == 4;
    };
    operate("key e; key enter; key pgdn; screenshot unread; key enter; key esc");
    EXPECT_TRUE(screen("unread").shows("Error reading patient data."));
    EXPECT_EQ(read_text("C:\\DATA\\1.PDF"), report);

    file_fault = nullptr;
    // Saving the patient data writes the header alone, and the page waits to be built again.
    constexpr size_t REPORT_HEADER_BYTES = 4869;
    operate("key e; key enter; key pgdn; type S; key esc; key esc");
    EXPECT_EQ(read("C:\\DATA\\1.PDF").size(), REPORT_HEADER_BYTES);
    EXPECT_EQ(patient_of(1).patient_name.view(), "ROES");
}

TEST_F(Desk, AFailedSaveReturnsToTheValuesAsTyped) {
    study_steps({});
    file_fault = [failed = false](FileOperation operation, std::string_view path) mutable {
        return operation == FileOperation::write && path.ends_with("1.PDF") &&
               !std::exchange(failed, true);
    };
    operate(NEW_LEGS_EXAM + "screenshot error; key enter; type C; key enter; wait 500; key esc");
    EXPECT_TRUE(screen("error").shows("Error saving patient data."));
    EXPECT_EQ(patient_of(1).patient_name.view(), "ROE");
    // The C typed after the message lands behind 7B, so the cursor was still at the end of the
    // last field with the typed values in place.
    EXPECT_EQ(patient_of(1).extra_field_1.view(), "Room: 7BC");
}

TEST_F(Desk, ExitStillLeavesWhenTheReportCannotBeWritten) {
    study_steps({});
    file_fault = fail_every(FileOperation::write, ".PDF");
    EXPECT_THAT(runs(operate(NEW_LEGS_EXAM + "key enter; key esc")), IsEmpty());

    write_taken_exam(*this, 1, patient("ROE"));
    operate(
        "key e; key enter; key pgdn; type S; key esc; key enter; key esc; screenshot pages; "
        "key esc");
    // The blank after ROE matters: with the S that couldn't be saved the line would read ROES.
    EXPECT_TRUE(screen("pages").shows("Name: ROE "));
    EXPECT_EQ(patient_of(1).patient_name.view(), "ROE");
}

TEST_F(Desk, EachKindOfTestGoesToItsOwnProgram) {
    // A record of a pair takes a row for each side and a caption takes one as well. Doppler is row
    // 1, Toe 2 and 3, Ankle 4 and 5, Volume 6, the caption 7 and the second volume 8.
    ProtocolBuilder all("Everything");
    all.add("Doppler", DopplerRecord{});
    all.add_pair("Toe", PairPhotoRecord{}, PairPhotoRecord{});
    all.add_pair("Ankle", PairCuffRecord{}, PairCuffRecord{});
    all.add("Volume", SoloVolumeRecord{});
    all.add("Caption", TextRecord{});
    all.add("Volume again", SoloVolumeRecord{});
    all.add("Refill", RefillRecord{});
    all.add("Heat", HeatRecord{});
    all.add("Timer", TimerRecord{});
    write_protocol(*this, LEGS, all);
    for (const char* name :
         {"DOPPLER", "PAIRPHOT", "PAIRCUFF", "SOLOVOL", "REFILL", "HEATSCAN", "TIMER"}) {
        write_program(std::string("C:\\PROGRAMS\\") + name, "exit 2");
    }
    EXPECT_THAT(runs(operate("key enter; key 1; key enter; key enter; wait 2000; key esc")),
                ElementsAre("DOPPLER 12 1 1 1 1", "PAIRPHOT 12 1 2 2 2", "PAIRCUFF 12 1 4 2 4",
                            "SOLOVOL 12 1 6 1 6", "SOLOVOL 12 1 8 1 8", "REFILL 12 1 9 1 9",
                            "HEATSCAN 12 1 10 1 10", "TIMER 12 1 11 1 11"));
}

TEST_F(Desk, AStripIsQueuedOnceItHasBeenMade) {
    write_taken_exam(*this, 5, patient("ROE"));
    // Any strip but that of row 1 fails with 10. The second one therefore ends in a message, with
    // no MONOPRN after it and nothing more in the printer's file.
    write_program("C:\\PROGRAMS\\STRIPOUT", "[ $2 = 1 ] || exit 10");
    const Outcome outcome = operate(
        "key e; key enter; key down; key s; wait 500; key down; key s; screenshot error; "
        "key enter; key esc");
    EXPECT_THAT(
        runs(outcome),
        ElementsAre("STRIPOUT 5 1", "MONOPRN C:\\DATA\\5.PDF C:\\TEMP\\00.PRT", "STRIPOUT 5 3"));
    EXPECT_EQ(read_text("C:\\PRINTER.PCL"), "<C:\\DATA\\5.PDF>");
    EXPECT_TRUE(screen("error").shows("pagegen error:No waveforms or pressures."));
}

}  // namespace
