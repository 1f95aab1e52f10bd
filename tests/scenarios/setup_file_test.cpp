// The setup file as the site has it. One that reads is in force whole, and a path in it that isn't
// a directory's refuses only what uses it. One that can't be read when the station starts leaves
// the station on the built-in defaults, whose archive is not the site's, and must not archive,
// export or import by them, until it reads or the operator saves a record in its place.

#include "common/link/commands.h"
#include "common/records/archive_index.h"
#include "platform/host/dos_names.h"
#include "platform/host/serial_lines.h"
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
        "No archiving, export or import until c:\\studies\\setup.hdw reads or is saved."));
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

// Temp Files, Archive, Arc. Page, Y on the imported patient's exam. Zeros are no site's record;
// a path that isn't a directory's leaves the rest of the record in force.
TEST(UnreadableSetup, ARecordThatCantBeArchivedByArchivesNothing) {
    std::vector<BadSetup> cases;
    {
        LeftExam station;
        cases = archive_1_not_a_directory(station.setup());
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
            "key enter; wait 500; key esc; wait 500; key esc");
        const bool zeros = bad.what == "zeros";
        EXPECT_EQ(station.screen("main").shows("Setup file can't be read"), zeros);
        const char* refusal = zeros ? "Setup file unreadable; no archiving."
                              : bad.what.starts_with("archive path 2")
                                  ? "Archive Path 2 must end in \\."
                                  : "Archive Path 1 must end in \\.";
        EXPECT_TRUE(station.screen("archive").shows(refusal));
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
// station takes the record up as start-up would: the remote that the site has, the import
// directory emptied under ImportCode bit 0, and the import that runs by itself under bit 2.
TEST(UnreadableSetup, ARecordThatFirstReadsAtACalibrationIsTakenUp) {
    constexpr int START_AND_SETUP = 6;
    ConfiguredStation station(IMPORT_CLEAR_AT_START | IMPORT_RUNS_BY_ITSELF);
    station.change_setup([](SetupBlock& setup) { setup.ir_remote_enabled = 1; });
    station.write_text(std::string(IMPORT_DIR) + "IMPORT.DAT", "another patient's");
    station.stand_ins["ZEROSPAN"] = [](Arguments) { return 0; };
    station.file_fault = shell_reads_fail(START_AND_SETUP);
    const Outcome outcome = station.play(
        "wait 500; key s; key y; key d; key c; key b; wait 500; key esc; key esc; key esc; "
        "wait 1000; remote 13; wait 500; key esc; wait 500; key esc");
    EXPECT_THAT(outcome.programs(), Contains("run ZEROSPAN"));
    EXPECT_THAT(outcome.programs(), Contains(HasSubstr("run FETCH")));
    EXPECT_THAT(outcome.programs(), Contains("run EXAMDESK P"));
    const std::string left = std::string(IMPORT_DIR) + "IMPORT.DAT";
    EXPECT_FALSE(station.exists(left) && station.read_text(left) == "another patient's");
}

// Where the site's record, read late, places a line that can't be opened, the station ends as it
// would have at start-up, after the same report.
TEST(UnreadableSetup, ALineThatTheLateRecordCantOpenEndsTheStationAsAtStartUp) {
    constexpr int START = 3;
    ConfiguredStation station;
    station.change_setup([](SetupBlock& setup) { setup.ir_remote_enabled = 1; });
    station.options.when_wired = [] { serial_attach(0x2f8, nullptr); };
    station.file_fault = shell_reads_fail(START);
    const Outcome outcome = station.play("wait 500; key s; wait 500; key x; wait 500; key esc");
    EXPECT_THAT(outcome.output, HasSubstr("ISA serial port open got -1 from 0, 2f8, 3"));
    EXPECT_EQ(outcome.exit_code, 2);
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

// The site's record as a typo or a full text leaves it: the module still gets the site's
// transducer zero on the site's line, and the rest of the station runs by the record.
TEST(SiteSetup, ARecordWithAFieldOffIsInForceWhole) {
    constexpr uint16_t SITE_MODULE_PORT = 0x2e8;
    const std::pair<const char*, std::function<void(SetupBlock&)>> cases[] = {
        {"archive path 1 without its backslash",
         [](SetupBlock& setup) { setup.archive_path_1 = "C:\\ARCHIVE"; }},
        {"empty archive path 1", [](SetupBlock& setup) { setup.archive_path_1 = ""; }},
        {"print control of 64",
         [](SetupBlock& setup) {
             setup.print_control =
                 decltype(setup.print_control)::unterminated(std::string(64, 'P'));
         }},
        {"import text of 21",
         [](SetupBlock& setup) {
             setup.patient_import_text =
                 decltype(setup.patient_import_text)::unterminated(std::string(21, 'T'));
         }},
        {"export name 1 of 16",
         [](SetupBlock& setup) {
             setup.export_name_1 =
                 decltype(setup.export_name_1)::unterminated(std::string(16, 'N'));
         }},
    };
    for (const auto& [what, field_off] : cases) {
        SCOPED_TRACE(what);
        ConfiguredStation station;
        station.change_setup([&](SetupBlock& setup) {
            setup.right_bp_offset = 0x91;
            setup.vascular_port = SITE_MODULE_PORT;
            field_off(setup);
        });
        const Outcome outcome = station.play("wait 500; screenshot main; " +
                                             begin_study(1, 1, "Ada Example") + "wait 3000");
        EXPECT_FALSE(station.screen("main").shows("Setup file can't be read"));
        const Bytes sent = outcome.sent("", SITE_MODULE_PORT);
        const Bytes site_zero = {LINK_CMD_R_ZERO, 0x91};
        EXPECT_NE(std::ranges::search(sent, site_zero).begin(), sent.end());
    }
}

// Export Path 1 and the Import Path without their backslashes: export and import say which field
// is off and write nothing, while archiving goes on as the site set it up.
TEST(SiteSetup, APathThatIsntADirectoryRefusesOnlyWhatUsesIt) {
    LeftExam station;
    station.change_setup([](SetupBlock& setup) {
        setup.export_path_1 = "C:\\OUT";
        setup.patient_import_path = "C:\\IMPORT";
    });
    const auto beside_them = [&] {
        return std::tuple(station.list("C:\\"), station.list("C:\\OUT\\"),
                          station.list(std::string(IMPORT_DIR)));
    };
    const auto before = beside_them();
    const Outcome outcome = station.play(
        "wait 500; key i; wait 500; screenshot import; key enter; wait 500; key e; wait 500; "
        "key e; wait 500; key p; wait 500; screenshot export; key enter; wait 500; key esc; "
        "wait 500; key esc; wait 500; " +
        std::string(ARCHIVE_ALL) + "key esc; wait 500; key esc");
    EXPECT_TRUE(station.screen("import").shows("Import Path must end in \\."));
    EXPECT_TRUE(station.screen("export").shows("Export Path 1 must end in \\."));
    EXPECT_THAT(outcome.programs(), Not(Contains(HasSubstr("FETCH"))));
    EXPECT_THAT(outcome.programs(), Not(Contains(HasSubstr("SENDER"))));
    EXPECT_TRUE(before == beside_them());
    EXPECT_TRUE(station.archived_in(SITE_ARCHIVE_DIR, "1"));
}

}  // namespace
