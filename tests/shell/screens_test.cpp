#include <gmock/gmock.h>

#include "common/gate/client.h"
#include "common/records/paths.h"
#include "common/ui/on_screen_keyboard.h"
#include "platform/bios.h"
#include "platform/host/peripherals.h"
#include "platform/host/serial_lines.h"
#include "platform/host/video.h"
#include "support/station.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

const std::string INTO_SETUP = "wait 500; key s; key y; ";

// Keeps the starts of programs and drops their ends, along with the splash screen, which would
// otherwise turn up in the lists.
std::vector<std::string> children_started(const Outcome& run) {
    std::vector<std::string> lines = run.programs();
    std::erase_if(lines, [](const std::string& line) {
        return !line.starts_with("run") || line == "run SPLASH";
    });
    return lines;
}

TEST(MainScreen, ShowsTheBottomRowOfItsStartMenu) {
    const struct {
        int8_t start_menu;
        const char* label;
        int x;
        int exit_code;
    } cases[] = {{0, "Contrast" ARROW_UP, 12, BOX_EXIT_TIMED_OUT},
                 {1, "Temp Files", 455, BOX_EXIT_TIMED_OUT},
                 {2, "Exit", 73, 0},
                 {3, "Exit to Windows", 15, 0},
                 {4, "Shutdown", 124, 0}};
    // Esc ends the shell on menus 2 to 4. On 0 and 1 it doesn't, and the run goes on until it
    // times out.
    for (const auto& [start_menu, label, x, exit_code] : cases) {
        Station station;
        station.change_setup([menu = start_menu](SetupBlock& setup) { setup.start_menu = menu; });
        EXPECT_EQ(station.run({"STATION"}, "wait 500; screenshot main; key esc").exit_code,
                  exit_code);
        EXPECT_EQ(station.screen("main").find(label), (FoundText{x, 446, BLACK, Face::large}));
    }
}

TEST(MainScreen, ShutdownClearsExportPathsAndRunsItsCommand) {
    Station station;
    station.make_directory("C:\\OUT");
    for (const char* path :
         {"C:\\OUT\\A.TXT", "C:\\OUT\\OLDLOCK.FIL", "C:\\ROOT.TXT", "C:\\TEMP\\01.PRT"})
        station.write_text(path, "");
    station.write_program("C:\\PROGRAMS\\OFF", "");
    station.change_setup([](SetupBlock& setup) {
        setup.start_menu = START_MENU_SHUTDOWN;
        setup.shut_down_run = "off now";
        // Code 1 asks for clearing too, but no export_path_1 is set here, and the file in the root
        // has to survive that.
        setup.export_code_1 = setup.export_code_2 = EXPORT_CLEAR_AT_END;
        setup.export_path_2 = "C:\\OUT\\";
    });
    const Outcome run = station.run({"STATION"}, "wait 500; touch 200 450");
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_THAT(run.programs(), Contains("run OFF now"));
    EXPECT_THAT(station.list("C:\\OUT"), ElementsAre("OLDLOCK.FIL"));
    EXPECT_THAT(station.list("C:\\TEMP"), ElementsAre());
    EXPECT_TRUE(station.exists("C:\\ROOT.TXT"));
}

// "C:\IN" would clear C:\IN*.* and read C:\INIMPORT.DAT.
TEST(MainScreen, APathWithoutItsBackslashEmptiesNothingBesideIt) {
    Station station;
    station.make_directory("C:\\IN");
    station.write_text("C:\\INDEX.TXT", "");
    station.write_program("C:\\PROGRAMS\\FETCH", "");
    station.change_setup([](SetupBlock& setup) {
        setup.start_menu = START_MENU_SHUTDOWN;
        setup.patient_import_control = "C:\\PROGRAMS\\FETCH";
        setup.patient_import_path = "C:\\IN";
        // The same bad path is set for the clear at the start, the clear before the import and the
        // one at shutdown, so one run tries all three. C:\INDEX.TXT is the file such a pattern
        // would catch.
        setup.patient_import_code = IMPORT_CLEAR_AT_START | IMPORT_CLEAR_BEFORE_RUN;
        setup.export_path_2 = "C:\\IN";
        setup.export_code_2 = EXPORT_CLEAR_AT_END;
    });
    const Outcome run = station.run(
        {"STATION"}, "wait 500; key i; wait 500; screenshot import; key enter; touch 200 450");
    EXPECT_TRUE(station.screen("import").shows("Import Path must end in \\."));
    EXPECT_THAT(children_started(run), ElementsAre("run STATION"));
    EXPECT_TRUE(station.exists("C:\\INDEX.TXT"));
}

TEST(MainScreen, DrawsTheLogoCentredUnlessItIsCutShort) {
    Station station;
    // The header holds the last column and row, not the size: 200 and 100 mean 201 by 101 pixels.
    // A row of 201 pixels takes 26 bytes in each of 4 planes, after 4 bytes of header.
    Bytes logo(4 + 101 * 4 * 26, 0xFF);
    logo[0] = 200, logo[2] = 100, logo[1] = logo[3] = 0;
    for (const Color corner : {WHITE, BLUE}) {
        station.write(LOGO_PATH, logo);
        station.run({"STATION"}, "screenshot main; key esc");
        const Screen screen = station.screen("main");
        // Centred on 640 pixels the logo begins at (640 - 200) / 2 = 220 and ends at 420. The
        // points one to the left and one above have to stay background.
        EXPECT_THAT((std::array{screen.at(220, 70), screen.at(420, 170), screen.at(219, 70),
                                screen.at(220, 69)}),
                    ElementsAre(corner, corner, BLUE, BLUE));
        // One byte short for the second pass, where nothing of the logo may be drawn.
        logo.pop_back();
    }
    const Outcome alone = station.run({"SPLASH"});
    EXPECT_EQ(alone.exit_code, 0);
    EXPECT_THAT(alone.output, HasSubstr("STATION"));
}

TEST(SetupMenus, StartEveryProgramAndTakeBackAHookLeftBehind) {
    Station station;
    for (const char* name : {"EXAMDESK", "TOUCHFIT", "FREQTUNE", "ZEROSPAN", "ARCHKEEP", "BACKUP",
                             "RESTORE", "CMDOW", "PKZIP", "PKUNZIP"}) {
        // Each of these ends with the keyboard hook still set, and the shell has to take it back.
        // One that can't bind returns 1.
        station.stand_ins[name] = [](Arguments) { return svc_bind() ? svc_keyboard_hook(), 0 : 1; };
    }
    for (const char* name : {"CMDOW", "PKZIP", "PKUNZIP"})
        station.stand_ins[name] = [](Arguments) { return 0; };
    for (const char* directory : {"C:\\DESKJET", "C:\\PROGRAMS\\MENUTREE"})
        station.make_directory(directory);
    for (const char* path : {"C:\\DESKJET\\DJCP", "C:\\PROGRAMS\\MENUTREE\\MENUTREE"})
        station.write_program(path, "");
    const Outcome run =
        station.run({"STATION"}, "wait 500; key enter; type el; " + INTO_SETUP +
                                     "type vt; key esc; type cspbanaybycy dy ; key esc; key esc; "
                                     "type dcdb3; key esc; type re");
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_THAT(
        children_started(run),
        ElementsAre("run STATION", "run EXAMDESK M", "run EXAMDESK P", "run EXAMDESK L",
                    "run TOUCHFIT", "run MENUTREE", "run DJCP", "run BACKUP", "run RESTORE NT",
                    "run CMDOW /WM",
                    "run PKZIP -&fv -ex a:w6stybk.zip c:\\studies\\*.sty c:\\studies\\*.mnu",
                    "run CMDOW /WM", "run PKUNZIP a:w6stybk.zip c:\\studies",
                    "run FREQTUNE FREQTUNE 1 1 1 1", "run ZEROSPAN", "run ARCHKEEP dbindex"));
}

TEST(SetupMenus, TheStationRestartsAfterTheInstaller) {
    Station station;
    station.make_directory("C:\\FLOPPY");
    station.write_program("C:\\FLOPPY\\W6INST", "");
    station.options.drives['A'] = station.host("C:\\FLOPPY");
    const Outcome run = station.run({"STATION"}, INTO_SETUP + "type si; wait 500; touch 100 450");
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_THAT(children_started(run), ElementsAre("run STATION", "run W6INST", "run STATION"));
}

TEST(SetupMenus, ContrastIsPulsedOutOncePerPressAndSavedAtExit) {
    Station station;
    station.options.when_wired = [] {
        peripherals().port_out = [](uint16_t, uint8_t value) {
            // Bits 2 and 3 are both high at rest and print nothing. Bit 3 low prints R, bit 2 low
            // alone a dot.
            if ((value & 0x0C) != 0x0C) std::putchar((value & 0x08) == 0 ? 'R' : '.');
        };
    };
    const Outcome run = station.run(
        {"STATION"}, INTO_SETUP + "key v; touch 320 200 2000; type bb; key esc; key esc; key esc");
    // The contrast goes 0, 1, 0, -1: the touch counts as one step up although it lasts 2000 ms,
    // and each b is one down. Each value goes out as R and that many dots, with -1 as 63, its
    // remainder modulo 64.
    EXPECT_EQ(run.output,
              "R"
              "R."
              "R"
              "R" +
                  std::string(63, '.'));
    EXPECT_EQ(station.setup().lcd_contrast, -1);
}

TEST(SetupMenus, CalibratingTouchReloadsTheRecordButKeepsTheLiveContrast) {
    Station station;
    station.stand_ins["TOUCHFIT"] = [](Arguments) {
        SetupBlock aligned;
        // Loads the record from disk, where the contrast changed with c isn't saved yet.
        // Afterwards the shell has to take over the 7 and keep its own contrast of 1: holding on
        // to the old record would lose the first, a plain reload the second.
        setup_block_load(aligned);
        aligned.touch_x_offset = 7;
        setup_block_save(aligned);
        return 0;
    };
    station.run({"STATION"}, INTO_SETUP + "key v; key c; key t; key esc; key esc; key esc");
    EXPECT_EQ(station.setup().touch_x_offset, 7);
    EXPECT_EQ(station.setup().lcd_contrast, 1);
}

TEST(SetupMenus, TheKeypadTestShowsAKeyWhileItIsHeld) {
    Station station;
    station.options.when_wired = [] {  // INF., from 3 to 4 seconds
        peripherals().port_in = [](uint16_t) { return machine_now() / SECOND == 3 ? 0x60 : 0x70; };
    };
    station.run({"STATION"},
                INTO_SETUP + "type dk; wait 1000; screenshot held; wait 1000; screenshot released");
    EXPECT_EQ(station.screen("held").find("INF."), (FoundText{292, 339, WHITE, Face::large}));
    EXPECT_EQ(station.screen("released").find("INF."), (FoundText{292, 339, BLACK, Face::large}));
}

// Each step gets its own semicolon and space, so another step can follow directly: two of key del
// give "key del; key del; ". The count must not be negative, or the recursion has no end.
std::string times(int count, const std::string& line) {
    return count == 0 ? "" : line + "; " + times(count - 1, line);
}

TEST(SystemData, IsEditedByTouchAndKeysInTheShellAndByKeysInSetup) {
    Station station;
    const std::string clear = "touch 450 400; ";
    station.run({"STATION"}, INTO_SETUP + "type ss; key pgup; type 0; key enter; panel 10; " +
                                 clear +
                                 "touch 50 130; touch 190 450; touch 50 130; screenshot edit; " +
                                 times(4, "key pgdn") + clear + "type 0x2E8; " +
                                 times(25, "key enter") + "type 300; key esc");
    // Touching the same key before and after the caps key gives q, then Q.
    EXPECT_EQ(station.screen("edit").find("Print Control: qQ"),
              (FoundText{0, 20, WHITE, Face::small}));
    EXPECT_EQ(station.screen("edit").find("CAPS")->y, 446);
    EXPECT_EQ(station.screen("edit").read(80, 40, 4, WHITE, Face::small), "CAPS");
    const SetupBlock saved = station.setup();
    EXPECT_EQ(saved.printout_in, 0);
    EXPECT_EQ(saved.print_control.str(), "qQ");
    EXPECT_EQ(saved.touch_port, 0x2E8);
    // 300 doesn't fit in the byte and is kept as 300 - 256 = 44.
    EXPECT_EQ(saved.export_code_1, 44);
    EXPECT_EQ(saved.left_bp_span, 0x80);

    station.remove(SETUP_PATH);
    // With the record gone and an argument given, STATION runs SETUP and nothing else, not even
    // the splash.
    const Outcome run = station.run({"STATION", "any"},
                                    times(50, "key enter") + "key del; key del; type Fe; key esc");
    EXPECT_THAT(run.trace,
                ElementsAre("run STATION any", "run SETUP", "end SETUP 0 0", "end STATION 0 0"));
    const SetupBlock expected{.left_bp_span = 0xFE};
    // Compared byte for byte with a default block, so the fifty Enters must not have changed a
    // field they passed.
    EXPECT_THAT(station.read(SETUP_PATH), testing::ElementsAreArray(bytes_of(expected)));
}

TEST(SystemData, SetupSavesBeforeItsGraphicsClose) {
    Station station;
    // Used as a probe: it returns false, so no operation fails. A single G says that the record
    // was renamed into place once, with graphics still on.
    station.file_fault = [](FileOperation operation, std::string_view path) {
        if (operation == FileOperation::rename && path == SETUP_PATH)
            std::putchar(video_fingerprint() == 0 ? 'T' : 'G');
        return false;
    };
    EXPECT_EQ(station.run({"SETUP"}, "key esc").output, "G");
}

TEST(LineEditor, StaysBetweenThePromptAndTheLimit) {
    // The limit of 6 counts the prompt, so P: leaves four cells. In the first row the ! lands on
    // the last cell, over z; in the second, inserting w and x fills the line, and y and z are
    // dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"type wxyz!", "wxy!"},
        {"key ins; type wxyz", "wxab"},
        {"key left; key backspace; key del", "b"},
        {"key end; type cd; key home; key end; key backspace", "abd"},
        {"key right; key right; key right; type c", "abc"},
        {"key right; touch 580 330; type q", "q"},
    };
    Station station;
    for (const auto& [keys, value] : cases) {
        station.run_child(std::string(keys) + "; key enter", [value = value] {
            LineEditor editor{OSK_CELLS};
            edit_begin(editor, "P:", "ab", 6);
            EXPECT_EQ(edit_osk_run_line(editor, osk_buttons()), EDIT_NEXT);
            EXPECT_EQ(editor.line, std::string("P:") + value);
        });
    }
}

TEST(Ports, APciPortIsLookedUpAndAFailureIsReported) {
    // Without a line on the port the open fails, and its report names the record it took.
    const char* three_records = "03F80001000200030004 02F8000A000B000C000D 03F8000B000C000D000E";
    const struct {
        const char* file;
        int8_t irq;
        bool line;
        const char* report;
    } cases[] = {
        {nullptr, 15, true, "Error\nError opening PCI hardware info file\n"},
        {"03F8-0001-0002-0003-0004\n02F8 0 0 0 0", 17, true, ""},
        {three_records, 15, false, "Error\nPCI serial port open got -1 from 4, 3f8, 1, 2, 3\n\n"},
        {three_records, 18, false, "Error\nPCI serial port open got -1 from e, 3f8, b, c, d\n\n"},
        {"03F80001000200030004 03f80001000200030004", 18, true,
         "Error\nError reading PCI hardware info file\n"},
    };
    // A vascular_irq of 15 takes the first record and 18 the third, so 18 fails on a file with
    // two. The report gives the record's last field first: 4 from the first, e from the third.
    for (const auto& [file, irq, line, report] : cases) {
        Station station;
        if (file != nullptr) station.write_text("C:\\STUDIES\\PCI.HDW", file);
        station.change_setup([irq = irq](SetupBlock& setup) { setup.vascular_irq = irq; });
        if (!line) station.options.when_wired = [] { serial_attach(MODULE_PORT, nullptr); };
        const Outcome run = station.run({"STATION"}, "wait 500; key esc");
        EXPECT_EQ(run.output, report);
        EXPECT_EQ(run.exit_code, *report == '\0' ? 0 : 1);
    }

    Station station;
    station.change_setup([](SetupBlock& setup) { setup.ir_remote_enabled = 1; });
    station.options.when_wired = [] { serial_attach(0x2f8, nullptr); };
    const Outcome run = station.run({"STATION"}, "key x");
    // The remote control's port has an exit code of its own, 2 instead of 1.
    EXPECT_EQ(run.output, "Error\nISA serial port open got -1 from 0, 2f8, 3, 0,0,0,0\n\n");
    EXPECT_EQ(run.exit_code, 2);
}

TEST(Ports, AnErrorReportGetsItsKeyUnderTheKeyboardHook) {
    const Outcome run = Station().run_child("key x", [] {
        svc_keyboard_hook();
        // The report needs its key although the hook keeps keys from the BIOS, and the same hook
        // has to stand in the vector once the report is gone.
        const InterruptHandler hook = low_memory().vectors[VECTOR_KEYBOARD];
        serial_attach(MODULE_PORT, nullptr);
        svc_module_send(0x4B);
        EXPECT_EQ(low_memory().vectors[VECTOR_KEYBOARD], hook);
    });
    EXPECT_THAT(run.output, HasSubstr("Error\nmodule port send got -3"));
}

}  // namespace
