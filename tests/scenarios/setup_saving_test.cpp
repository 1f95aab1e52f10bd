// The operator's saves of the setup record: System Data's EXIT, the Video setup's EXIT, a
// calibration's SAVE and SETUP's EXIT. Each is written, whatever the last read found, and one that
// fails is told on the screen that the operator comes back to.

#include "platform/host/dos_names.h"
#include "scenarios/configured_station.h"

namespace {

constexpr std::string_view KEPT_SETUP_PATH = "C:\\STUDIES\\SETUP.1";
constexpr std::string_view SAVE_ERROR = "Error saving c:\\studies\\setup.hdw.";

// From the main screen, through "Are you sure?", to a menu of the setup tree.
constexpr std::string_view SYSTEM_DATA = "wait 500; key s; key y; key s; key s; wait 500; ";
constexpr std::string_view VIDEO_SETUP = "wait 500; key s; key y; key v; wait 500; ";
constexpr std::string_view PRESSURE_ALIGNMENT = "wait 500; key s; key y; key d; key c; key b; ";

// Archive Path 1 is the form's 25th line; the cursor starts at its value's first character.
std::string to_archive_path_1_end(size_t length) {
    std::string keys;
    for (int line = 1; line < 25; ++line) keys += "key enter; ";
    for (size_t character = 0; character < length; ++character) keys += "key right; ";
    return keys;
}

FileFaultHook setup_writes_fail() {
    return [](FileOperation operation, std::string_view path) {
        return operation == FileOperation::write && dos_upper(path).ends_with("SETUP.HDW");
    };
}

class SiteArchive : public ConfiguredStation {
public:
    static constexpr std::string_view PATH = "C:\\SITEARC\\";

    SiteArchive() {
        make_directory(PATH);
        change_setup([](SetupBlock& setup) {
            setup.archive_path_1 = PATH;
            setup.right_bp_offset = 0x91;
        });
    }
};

// A typo saved from System Data, then a calibration saved and the record read again: the fix
// typed after it is saved too, and the site's other settings stay.
TEST(SetupSaving, AFixTypedAfterACalibrationIsSaved) {
    SiteArchive station;
    const std::string typo = std::string(SYSTEM_DATA) +
                             to_archive_path_1_end(SiteArchive::PATH.size()) +
                             "key backspace; key esc; wait 500; key esc; key esc; wait 500; ";
    const std::string calibration = std::string(PRESSURE_ALIGNMENT) +
                                    "wait 1000; key space; wait 500; key esc; key esc; "
                                    "key esc; wait 500; ";
    const std::string fix = std::string(SYSTEM_DATA) +
                            to_archive_path_1_end(SiteArchive::PATH.size() - 1) +
                            "type \\; key esc; wait 500; key esc; key esc; wait 500; ";
    station.play(typo + calibration + fix + "screenshot main; key esc");
    EXPECT_EQ(station.setup().archive_path_1.str(), SiteArchive::PATH);
    EXPECT_FALSE(station.screen("main").shows("Setup file can't be read"));
}

// The file can't be read until the station has saved over it: its bytes are kept beside it, and
// the site's record is what the operator saved.
TEST(SetupSaving, AnUnreadableFileIsPutRightFromSystemDataAndKeptBeside) {
    constexpr int START_AND_SETUP = 1 + 6;
    SiteArchive station;
    const Bytes unread = station.read(SETUP_PATH);
    station.file_fault = [opens = 0](FileOperation operation, std::string_view path) mutable {
        if (operation != FileOperation::open || !dos_upper(path).ends_with("SETUP.HDW"))
            return false;
        return ++opens > 1 && opens <= START_AND_SETUP;
    };
    station.play(std::string(SYSTEM_DATA) + to_archive_path_1_end(0) +
                 "key del; key del; key del; key del; key del; "
                 "key del; key del; key del; key del; key del; key del; type C:\\SITEARC\\; "
                 "key esc; wait 500; key esc; key esc; wait 500; screenshot main; key esc");
    EXPECT_TRUE(station.read(KEPT_SETUP_PATH) == unread);
    EXPECT_EQ(station.setup().archive_path_1.str(), SiteArchive::PATH);
    EXPECT_EQ(station.setup().right_bp_offset, SetupBlock{}.right_bp_offset);
    EXPECT_FALSE(station.screen("main").shows("Setup file can't be read"));
}

// Each save that fails shows its band, with OK, on the screen that its EXIT returns to.
TEST(SetupSaving, AFailedSaveIsShownWhereTheOperatorReturns) {
    const struct {
        const char* save;
        std::string keys;
        const char* returned_to;
    } cases[] = {
        {"SystemData", std::string(SYSTEM_DATA) + "key esc; wait 500; ", "Select item to setup"},
        {"VideoSetup", std::string(VIDEO_SETUP) + "key esc; wait 500; ", "Select item to setup"},
        {"Calibration", std::string(PRESSURE_ALIGNMENT) + "wait 1000; key space; wait 1000; ",
         "Select item"},
    };
    for (const auto& [save, keys, returned_to] : cases) {
        SCOPED_TRACE(save);
        SiteArchive station;
        station.file_fault = setup_writes_fail();
        const Outcome outcome =
            station.play(keys + "screenshot " + save + "; key enter; wait 500; screenshot after; " +
                         "key esc; key esc; key esc; wait 500; key esc");
        EXPECT_TRUE(station.screen(save).shows(SAVE_ERROR));
        EXPECT_TRUE(station.screen(save).shows("OK"));
        EXPECT_TRUE(station.screen(save).shows(returned_to));
        EXPECT_FALSE(station.screen("after").shows(SAVE_ERROR));
        EXPECT_TRUE(station.screen("after").shows(returned_to));
        EXPECT_THAT(outcome.output, testing::HasSubstr(SAVE_ERROR));
    }

    SiteArchive station;
    station.file_fault = setup_writes_fail();
    const Outcome outcome =
        station.run({"SETUP"}, "wait 500; key esc; wait 500; screenshot band; key enter");
    EXPECT_TRUE(station.screen("band").shows(SAVE_ERROR));
    EXPECT_TRUE(station.screen("band").shows("INSERT"));
    EXPECT_EQ(outcome.exit_code, 0);
}

}  // namespace
