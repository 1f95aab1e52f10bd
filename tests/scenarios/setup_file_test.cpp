// A setup file that can't be read when the station starts: the station runs on the built-in
// defaults, whose archive is not the site's, and must not archive, export or import by them.

#include "common/records/archive_index.h"
#include "platform/host/dos_names.h"
#include "scenarios/configured_station.h"
#include "support/bad_setups.h"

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

// The site's archive already holds another patient's report 1, which the index describes.
void archive_another_patient(const LeftExam& station) {
    ReportHeader report{};
    report.patient = {.patient_name = "OTHER PATIENT", .patient_id = "OTHER-1"};
    station.write(std::string(SITE_ARCHIVE_DIR) + "1", bytes_of(report));
    station.write_text(std::string(SITE_ARCHIVE_DIR) + "0", "1");
    Bytes index(ARCHIVE_INDEX_RECORDS * ARCHIVE_RECORD_SIZE);
    const ArchiveIndexRecord record = archive_index_record(report.patient, 0);
    std::ranges::copy(bytes_of(record), index.begin() + ARCHIVE_RECORD_SIZE);
    station.write(ARCHIVE_INDEX_PATH, index);
}

// Where an archive could put anything: the root and the archives; and what the index holds.
struct ArchivingPlaces {
    std::vector<std::string> names;
    Bytes index;
    Bytes first_archived;

    bool operator==(const ArchivingPlaces&) const = default;
};

ArchivingPlaces archiving_places(const LeftExam& station) {
    ArchivingPlaces places{station.list("C:\\"), station.read(ARCHIVE_INDEX_PATH),
                           station.read(std::string(SITE_ARCHIVE_DIR) + "1")};
    for (const std::string_view archive :
         {SITE_ARCHIVE_DIR, DEFAULT_ARCHIVE_DIR, SECOND_ARCHIVE_DIR}) {
        if (!station.exists(archive)) continue;
        for (const std::string& name : station.list(archive))
            places.names.push_back(std::string(archive) + name);
    }
    return places;
}

// Temp Files, Archive, Arc. Page, Y on the imported patient's exam.
TEST(UnreadableSetup, ARecordThatCantBeTheSitesArchivesNothing) {
    std::vector<BadSetup> cases;
    {
        LeftExam station;
        cases = setups_not_the_sites(station.setup());
        SetupBlock bad_second = station.setup();
        bad_second.archive_path_2 = SECOND_ARCHIVE_DIR.substr(0, SECOND_ARCHIVE_DIR.size() - 1);
        cases.push_back({"archive path 2 without its backslash", bad_second});
    }
    for (const BadSetup& bad : cases) {
        SCOPED_TRACE(bad.what);
        LeftExam station;
        archive_another_patient(station);
        station.write(SETUP_PATH, bytes_of(bad.record));
        const auto before = archiving_places(station);
        station.play(
            "wait 500; screenshot main; key e; wait 500; key a; wait 500; screenshot archive; "
            "key p; key y; wait 1000; screenshot archived; key enter; wait 500; key esc; "
            "wait 500; key esc");
        const bool the_sites = bad.what.starts_with("archive path 2");
        EXPECT_NE(station.screen("main").shows("Setup file can't be read"), the_sites);
        if (the_sites) {
            EXPECT_TRUE(station.screen("archived").shows("Error archiving exam."));
        } else {
            EXPECT_TRUE(station.screen("archive").shows("Setup file unreadable; no archiving."));
        }
        EXPECT_TRUE(station.exists("C:\\DATA\\1.PDF"));
        const ArchivingPlaces after = archiving_places(station);
        EXPECT_EQ(after.names, before.names);
        EXPECT_TRUE(after == before);
        EXPECT_TRUE(station.read(SETUP_PATH) ==
                    Bytes(bytes_of(bad.record).begin(), bytes_of(bad.record).end()));
    }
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

// The file first reads at the reload after the pressure alignment. Back on the main screen the
// station takes the record up as start-up would: the remote that the site has, and the import
// directory emptied under ImportCode bit 0.
TEST(UnreadableSetup, ARecordThatFirstReadsAtACalibrationIsTakenUp) {
    constexpr int START_AND_SETUP = 6;
    ConfiguredStation station;
    station.change_setup([](SetupBlock& setup) { setup.ir_remote_enabled = 1; });
    station.write_text(std::string(IMPORT_DIR) + "IMPORT.DAT", "another patient's");
    station.stand_ins["ZEROSPAN"] = [](Arguments) { return 0; };
    station.file_fault = shell_reads_fail(START_AND_SETUP);
    const Outcome outcome = station.play(
        "wait 500; key s; key y; key d; key c; key b; wait 500; key esc; key esc; key esc; "
        "wait 500; remote 13; wait 500; key esc; wait 500; key esc");
    EXPECT_THAT(outcome.programs(), Contains("run ZEROSPAN"));
    EXPECT_THAT(outcome.programs(), Contains("run EXAMDESK P"));
    EXPECT_FALSE(station.exists(std::string(IMPORT_DIR) + "IMPORT.DAT"));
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
