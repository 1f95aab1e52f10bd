// A setup file that can't be read when the station starts: the station runs on the built-in
// defaults, whose archive is not the site's, and must not archive, export or import by them.

#include "platform/host/dos_names.h"
#include "scenarios/configured_station.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr std::string_view SITE_ARCHIVE_DIR = "C:\\SITEARC\\";
constexpr std::string_view DEFAULT_ARCHIVE_DIR = "C:\\ARCHIVE\\";

// The box reads the file too, to wire its devices; the shell's reads come after.
constexpr int BOX_READS = 1;

// The shell's reads of the setup file fail, from its first on, this many times.
FileFaultHook shell_reads_fail(int times) {
    return [opens = 0, times](FileOperation operation, std::string_view path) mutable {
        if (operation != FileOperation::open || !dos_upper(path).ends_with("SETUP.HDW"))
            return false;
        ++opens;
        return opens > BOX_READS && opens <= BOX_READS + times;
    };
}

// An imported patient's exam with two tests, left in the data directory.
class LeftExam : public ConfiguredStation {
public:
    LeftExam() {
        make_directory(SITE_ARCHIVE_DIR);
        change_setup([](SetupBlock& setup) { setup.archive_path_1 = SITE_ARCHIVE_DIR; });
        play(
            "wait 500; key i; wait 500; key enter; key 2; key 1; type J. Doe; key enter; "
            "wait 5000; key space; key space; wait 500; key esc; wait 500; key esc; wait 500; "
            "key esc");
        EXPECT_TRUE(exists("C:\\DATA\\1.PDF"));
    }

    bool archived_in(std::string_view archive, std::string_view name) const {
        return exists(std::string(archive) + std::string(name));
    }
};

// Temp Files, Archive, Arc. All.
constexpr std::string_view ARCHIVE_ALL = "key e; wait 500; key a; key ctrl+b; key y; wait 1000; ";

TEST(UnreadableSetup, AReadThatFailsOnceIsTriedAgain) {
    LeftExam station;
    station.file_fault = shell_reads_fail(1);
    station.play(std::string(ARCHIVE_ALL) + "key esc; wait 500; key esc");
    EXPECT_TRUE(station.archived_in(SITE_ARCHIVE_DIR, "1"));
    EXPECT_TRUE(station.archived_in(SECOND_ARCHIVE_DIR, "1.QVR"));
    EXPECT_FALSE(station.archived_in(DEFAULT_ARCHIVE_DIR, "1"));
    EXPECT_FALSE(station.exists("C:\\DATA\\1.PDF"));
}

// Each choice on the main screen reads the file again, with as many tries as at start-up. Here
// the reads at start-up, at Import and at Temp Files fail; the next one, at Temp Files again,
// reads it.
TEST(UnreadableSetup, RefusesArchivingExportAndImportUntilTheFileReads) {
    constexpr int TRIES = 3;
    LeftExam station;
    station.file_fault = shell_reads_fail(3 * TRIES);
    const Outcome outcome = station.play(
        "wait 500; screenshot main; key i; wait 500; screenshot import; key enter; wait 500; "
        "key e; wait 500; key a; wait 500; screenshot archive; key enter; wait 500; key e; "
        "wait 500; screenshot export; key enter; key esc; wait 500; screenshot still; " +
        std::string(ARCHIVE_ALL) + "key esc; wait 500; screenshot read; key esc");

    EXPECT_TRUE(station.screen("main").shows("Setup file can't be read"));
    EXPECT_TRUE(station.screen("main").shows(
        "No archiving, export or import until c:\\studies\\setup.hdw reads."));
    EXPECT_TRUE(station.screen("import").shows("Setup file unreadable; no import."));
    EXPECT_TRUE(station.screen("archive").shows("Setup file unreadable; no archiving."));
    EXPECT_TRUE(station.screen("export").shows("Setup file unreadable; no export."));
    EXPECT_TRUE(station.screen("still").shows("Setup file can't be read"));
    EXPECT_FALSE(station.screen("read").shows("Setup file can't be read"));
    EXPECT_THAT(outcome.programs(), Not(Contains(HasSubstr("FETCH"))));
    EXPECT_THAT(outcome.programs(), Not(Contains(HasSubstr("SENDER"))));
    EXPECT_FALSE(station.archived_in(DEFAULT_ARCHIVE_DIR, "1"));
    EXPECT_TRUE(station.archived_in(SITE_ARCHIVE_DIR, "1"));
    EXPECT_TRUE(station.archived_in(SECOND_ARCHIVE_DIR, "1.QVR"));
}

// A reindex would rebuild the index from the defaults' archive.
TEST(UnreadableSetup, RefusesToReindex) {
    constexpr int EVERY_READ = 1000;
    ConfiguredStation station;
    station.file_fault = shell_reads_fail(EVERY_READ);
    const Outcome outcome = station.play(
        "wait 500; key s; key y; key d; key r; wait 500; screenshot reindex; key enter; key esc; "
        "key esc; wait 500; key esc");
    EXPECT_TRUE(station.screen("reindex").shows("Setup file unreadable; no reindex."));
    EXPECT_THAT(outcome.programs(), Not(Contains(HasSubstr("ARCHKEEP"))));
}

// A station that was never set up runs on the defaults, and archives by them.
TEST(UnreadableSetup, AMissingFileStillGetsTheDefaults) {
    LeftExam station;
    station.remove(SETUP_PATH);
    station.play("wait 500; screenshot main; " + std::string(ARCHIVE_ALL) + "key esc; key esc");
    EXPECT_FALSE(station.screen("main").shows("Setup file can't be read"));
    EXPECT_TRUE(station.archived_in(DEFAULT_ARCHIVE_DIR, "1"));
    EXPECT_EQ(station.read(SETUP_PATH).size(), SETUP_BLOCK_SIZE);
}

}  // namespace
