/*
 * Checks what the box accepts, prints and returns. The first tests build a command line by hand,
 * start it as a process and compare its output and exit code. The later ones go through Station: a
 * lambda put in stand_ins under a program's name runs when the box starts that program, so it has
 * to be set before the run. What comes back is the exit code, the errors and the trace.
 */
#include <gmock/gmock.h>

#include "box/process.h"
#include "platform/bios.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "support/station.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

TEST(CommandLine, EachMistakeGivesOneClearLineAnd125) {
    const ScratchDrive drive;
    const std::string c = " --drive C=" + drive.root();
    const std::string good = " --script " + drive.beside("good");
    write_host_file(drive.beside("good"), "");
    write_host_file(drive.beside("bad"), "# a comment\n\nwait 10\npanel 15\n");
    const std::pair<std::string, const char*> mistakes[] = {
        {c + " --frobnicate", "--frobnicate"},
        {c + " --script", "--script"},
        {" --drive C", "C=DIR"},
        {" --drive A=/tmp", "drive C is required"},
        {" --drive C=/no/such/folder", "/no/such/folder"},
        {c + " --script " + drive.beside("bad"), "line 4"},
        {c + " --script /no/such/script", "/no/such/script"},
        {c + " --serial 3f8=/no/such/tty", "/no/such/tty"},
        {c + " --serial 3f8=/dev/null", "/dev/null"},
        {c + " --serial com1=/dev/tty", "3f8="},
        {c + good + " NOSUCH", "NOSUCH"},
        {c, "--script"},
    };
    for (const auto& [options, complaint] : mistakes) {
        // Without a display the box needs a script, which the last case checks; on a desktop these
        // two variables would hide that mistake.
        Process box("env -u DISPLAY -u WAYLAND_DISPLAY " + STATIONBOX + options,
                    drive.beside("out"));
        EXPECT_EQ(box.wait(), BOX_EXIT_ERROR) << options;
        EXPECT_THAT(box.output(), HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(box.output(), '\n'), 1) << box.output();
    }
}

TEST(CommandLine, WhatFollowsTheProgramIsItsOwnAndItsDriveIsTaken) {
    const ScratchDrive drive;
    // The variable is read only when NESTED runs, so the inner box asks for the folder that the
    // outer one holds, and is refused.
    drive.write_program("C:\\PROGRAMS\\NESTED",
                        STATIONBOX + " --drive C=\"$STATION_DRIVE_C\" COUNTER");
    Process box(STATIONBOX + " --trace " + drive.beside("trace") + " --drive c=" + drive.root() +
                    " nested --trace x -h",
                drive.beside("out"));
    EXPECT_EQ(box.wait(), BOX_EXIT_ERROR);
    EXPECT_THAT(box.output(), HasSubstr("in use by another box"));
    EXPECT_EQ(host_file_text(drive.beside("trace")), "run NESTED --trace x -h\nend NESTED 125 0\n");
}

TEST(CommandLine, TheSampleDriveNeverOverwritesADrive) {
    const ScratchDrive drive;
    drive.write_text(SETUP_PATH, "mine");
    EXPECT_EQ(
        Process(STATION_BUILD_DIR "/bin/make-sample-drive " + drive.root(), drive.beside("out"))
            .wait(),
        1);
    EXPECT_EQ(drive.read_text(SETUP_PATH), "mine");
}

TEST(Box, RunsAProgramAsTheShellsFirstChild) {
    Station station;
    // The comma makes two steps of one return: the result word becomes -2, then 3 is returned as
    // the exit code. The trace ends with both, as 3 -2.
    station.stand_ins["CHILD"] = [](Arguments) { return low_memory().child_result_word = -2, 3; };
    const Outcome run = station.run_resident({"child", "a"});
    EXPECT_EQ(run.exit_code, 3);
    EXPECT_THAT(run.trace, ElementsAre("run STATION", "send 3f8 00", "send 3f8 00", "run CHILD a",
                                       "end CHILD 3 -2"));

    // Without this file STATION ends with 0 before it starts the child, and the box must still
    // give an error.
    station.remove("C:\\STUDIES\\ROMV5.BIN");
    const Outcome early = station.run_resident({"child"});
    EXPECT_EQ(early.exit_code, BOX_EXIT_ERROR);
    EXPECT_THAT(early.errors, HasSubstr("STATION ended with 0 before"));
}

TEST(Script, EndsAProgramTenSecondsAfterItsLastLine) {
    Station station;
    // The script's wait takes one second, so the limit falls after 11 seconds and before 12.
    for (const auto& [seconds, exit_code] : {std::pair{11, 0}, {12, BOX_EXIT_TIMED_OUT}}) {
        station.stand_ins["WAIT"] = [seconds = seconds](Arguments) {
            for (const int64_t start = dos_time(); dos_time() < start + seconds;) {
            }
            return 0;
        };
        EXPECT_EQ(station.run({"WAIT"}, "wait 1000; key a").exit_code, exit_code);
    }
}

TEST(Script, ThatOutlivesItsProgramSaysWhereItWasAndHowManyLinesWereLeft) {
    Station station;
    const struct {
        const char* script;
        int keys_read;  // before the program ends with 7
        const char* errors;
    } cases[] = {
        {"wait 10; key a", 0, "stationbox: QUIT ended before script started, with 2 lines left\n"},
        {"# one key; wait 100; key a; ; wait 1000; key b; # and more; key c", 1,
         "stationbox: QUIT ended at line 3 of script, with 3 lines left\n"},
        {"key a; key b", 1, "stationbox: QUIT ended at line 1 of script, with 1 line left\n"},
        {"key a; key b", 2, ""},
    };
    for (const auto& [script, keys_read, errors] : cases) {
        station.stand_ins["QUIT"] = [keys_read = keys_read](Arguments) {
            for (int key = 0; key < keys_read; ++key) console_read_key();
            return 7;
        };
        const Outcome run = station.run({"QUIT"}, script);
        EXPECT_EQ(run.exit_code, 7) << script;
        EXPECT_EQ(run.errors, errors) << script;
    }
}

TEST(Script, KeysArriveAsScanCodesAndTypedTextAsWritten) {
    Station().run_alone(
        "clock 2004-03-03 13:05:00; key ctrl+b; key plus; key pgdn; key a; type aZ:", [] {
            low_memory().keyboard_flags |= KEYBOARD_FLAG_CAPS_LOCK;
            // Caps lock turns the pressed a into A, while typed text keeps its case. The int{}
            // around each character gives the list one type, which the loop needs.
            for (const int key : {0x02, int{'+'}, 0x5100, int{'A'}, int{'a'}, int{'Z'}, int{':'}}) {
                EXPECT_EQ(console_read_key(), key);
            }
            EXPECT_EQ(dos_time(), 1'078'319'100 + 3);  // six presses and their rests
        });
}

}  // namespace
