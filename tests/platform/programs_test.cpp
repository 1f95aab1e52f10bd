/*
 * Starts programs by DOS path or command line inside a station and checks exit codes, errors and
 * what they leave on the drive. A bare Station suffices for the program COUNTER; other tests put
 * files in C:\PROGRAMS to see which one is started.
 */
#include "platform/programs.h"

#include <gmock/gmock.h>

#include "platform/clock.h"
#include "support/station.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

TEST(Programs, EveryStartHasFreshGlobals) {
    Station().run_alone("", [] {
        // The three spellings must reach one program, and a count kept from an earlier start would
        // give 2 or more.
        for (const char* path : {"C:\\PROGRAMS\\COUNTER", "c:\\programs\\counter.exe", "counter"}) {
            EXPECT_EQ(spawn_and_wait({path}).code_or_minus_error(), 1) << path;
        }
    });
}

TEST(Programs, AHostExecutableGetsItsArgumentsAsTheyAre) {
    Station station;
    station.write_program("C:\\PROGRAMS\\ECHO.EXE",
                          R"(printf '[%s]' "$@" >>"$STATION_DRIVE_C/OUT"; exit 7)");
    const Outcome run = station.run_alone("", [] {
        EXPECT_EQ(
            spawn_and_wait({"C:\\PROGRAMS\\ECHO", "a b; c", "&", "$(touch X)", "\"q\""}).exit_code,
            7);
        // The command line is split at blanks only. Its four arguments follow the first call's
        // four in OUT because the script appends.
        run_command("echo  1;2 && `id` >Y");
    });
    EXPECT_EQ(station.read_text("C:\\OUT"), "[a b; c][&][$(touch X)][\"q\"][1;2][&&][`id`][>Y]");
    EXPECT_FALSE(station.exists("C:\\X") || station.exists("C:\\Y"));
    EXPECT_THAT(run.programs(), testing::Contains("end ECHO 7 0"));
}

TEST(Programs, TheDriveComesFirstButOnlyWithAHostExecutable) {
    Station station;
    station.write_text("C:\\PROGRAMS\\COUNTER.EXE", "MZ, a DOS program");
    station.write_text("C:\\PROGRAMS\\OTHER.EXE", "MZ, a DOS program");
    // A file that the host can't execute doesn't hide the program of the same name, which still
    // gives 1.
    EXPECT_EQ(station.run({"COUNTER"}).exit_code, 1);
    station.write_program("C:\\PROGRAMS\\COUNTER", "exit 42");
    EXPECT_EQ(station.run({"COUNTER"}).exit_code, 42);
    station.run_alone("", [] {
        for (const char* path : {"C:\\PROGRAMS\\OTHER", "C:\\DATA\\COUNTER", "A:\\W6INST", ""}) {
            EXPECT_EQ(spawn_and_wait({path}).error, DOS_FILE_NOT_FOUND) << path;
        }
    });
}

TEST(Programs, DateAndTimeSetTheBoxsClock) {
    const Outcome run = Station().run_alone(
        "type 2-30-04; key enter; type 3/3/2004; key enter; type 1:05p; key enter", [] {
            run_command("date");
            run_command("TIME");
            // February 30 is refused and asked for again, so the first three entries go to the
            // date and the time gets the last.
            EXPECT_EQ(dos_time(), 1'078'319'100);  // 2004-03-03 13:05:00
        });
    EXPECT_THAT(run.output, HasSubstr("Current date is 01-05-2026"));
    EXPECT_THAT(run.output, HasSubstr("Invalid date"));
}

}  // namespace
