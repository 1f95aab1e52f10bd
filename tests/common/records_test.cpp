/*
 * Checks how the station reads and writes its own records, mostly by putting crafted bytes on a
 * scratch drive and loading them. Two concerns recur: what is damaged or can't be read must be
 * told apart from what is absent, and a failure must not destroy what is on the drive. A FileFault
 * lasts as long as its object, so the scopes decide which step meets it.
 */
#include <gmock/gmock.h>

#include <random>

#include "common/records/archive_directory.h"
#include "common/records/menu_tree.h"
#include "common/records/study_layout.h"
#include "common/ui/screen_kit.h"
#include "sample/menu_builder.h"
#include "support/bad_setups.h"
#include "support/exam_files.h"
#include "support/file_fault.h"

using testing::HasSubstr;

namespace {

// The sizes cut the 856-byte record around single fields. At 300 the old export path is there but
// inflate_delay is not, so it takes its default of 20. At 368 the delay is there and export_path_1
// is filled from the old path. At 369 the first byte of export_path_1 is in the file too, and "X"
// stands.
TEST(SetupRecord, AShortFileIsCompletedAndKeepsItsOldExportPath) {
    const ScratchDrive drive;
    SetupBlock old;
    old.legacy_export_path_1 = "D:\\OUT\\";
    old.inflate_delay = 9;
    old.export_path_1 = "X";
    old.data_dir = "D:\\ELSEWHERE\\";
    const struct {
        size_t size;
        int inflate_delay;
        const char* export_path;
    } cases[] = {
        {0, 20, ""}, {300, 20, "D:\\OUT\\"}, {368, 9, "D:\\OUT\\"}, {369, 9, "X"}, {856, 9, "X"}};
    for (const auto& [size, inflate_delay, export_path] : cases) {
        drive.write(SETUP_PATH, bytes_of(old).first(size));
        SetupBlock setup{.data_dir = "C:\\DATA\\"};
        setup_block_load(setup);
        EXPECT_EQ(setup.inflate_delay, inflate_delay) << size;
        EXPECT_EQ(setup.export_path_1.str(), export_path) << size;
        EXPECT_EQ(setup.data_dir.str(), "C:\\DATA\\");
        EXPECT_EQ(drive.read(SETUP_PATH).size(), 856U);
        // The test sets nothing here, so this shows that the added tail holds the record's
        // defaults and not zeros.
        EXPECT_EQ(drive.read_text(SETUP_PATH).substr(590, 7), std::string("Export\0", 7));
    }
}

Bytes bytes_of_record(const SetupBlock& record) {
    return {bytes_of(record).begin(), bytes_of(record).end()};
}

// Whether the record in memory is the file's, but for the data directory, which never comes
// from the file.
bool holds_the_files(const ScratchDrive& drive, SetupBlock setup) {
    // Levelled first, since the load leaves this one field as the caller had it.
    setup.data_dir = drive.setup().data_dir;
    return bytes_of_record(setup) == bytes_of_record(drive.setup());
}

// A record with one field off is still the site's: its ports and its transducer alignment stand.
TEST(SetupRecord, ARecordThatReadsIsInForceWhole) {
    const ScratchDrive drive;
    SetupBlock site = drive.setup();
    site.archive_path_1 = "C:\\SITEARC\\";
    site.right_bp_offset = 0x91;
    site.vascular_port = 0x2e8;
    std::vector<BadSetup> cases = full_width_texts(site);
    for (const BadSetup& bad : archive_1_not_a_directory(site)) {
        // A file of zeros is unreadable by rule and has a test of its own.
        if (bad.what != "zeros") cases.push_back(bad);
    }
    // Any bytes at all but zeros, as another program or a damaged disk may leave them.
    std::mt19937 random(SETUP_BLOCK_SIZE);
    for (int generated = 0; generated < 20; ++generated) {
        SetupBlock noise;
        for (uint8_t& byte : bytes_of(noise)) byte = random() & 0xFF;
        cases.push_back({"generated " + std::to_string(generated), noise});
    }
    for (const BadSetup& bad : cases) {
        drive.write(SETUP_PATH, bytes_of(bad.record));
        SetupBlock setup{.inflate_delay = 7};
        EXPECT_EQ(setup_block_load(setup), SetupFile::whole) << bad.what;
        EXPECT_TRUE(holds_the_files(drive, setup)) << bad.what;
    }
}

// Zeros are what a save cut short by a power failure leaves: nothing of the site's is in them.
TEST(SetupRecord, AFileOfZerosIsMetAsUnreadable) {
    const ScratchDrive drive;
    // Size 0 isn't among these: an empty file is completed with defaults, while a single zero byte
    // already counts as damage.
    for (const size_t size : {size_t{1}, size_t{300}, SETUP_BLOCK_SIZE}) {
        const Bytes zeros(size);
        drive.write(SETUP_PATH, zeros);
        SetupBlock setup{.inflate_delay = 7};
        EXPECT_EQ(setup_block_load(setup), SetupFile::unreadable) << size;
        // The 7 was in memory before the load and must outlive it. The file, too, must be neither
        // completed nor rewritten.
        EXPECT_EQ(setup.inflate_delay, 7) << size;
        EXPECT_TRUE(drive.read(SETUP_PATH) == zeros) << size;
    }
}

// The operator's save goes ahead of a file that couldn't be read, which is kept beside it, each
// under a name of its own; a save that fails says so.
TEST(SetupRecord, ASaveKeepsAnUnreadableFileBesideItAndTellsAFailure) {
    const ScratchDrive drive;
    drive.change_setup([](SetupBlock& setup) { setup.left_bp_span = 0x33; });
    const Bytes site = drive.read(SETUP_PATH);
    const Bytes zeros(SETUP_BLOCK_SIZE);
    const struct {
        FileOperation failing;
        Bytes kept;
    } unreadable[] = {{FileOperation::open, site}, {FileOperation::read, site}};
    for (const auto& [failing, kept] : unreadable) {
        drive.write(SETUP_PATH, kept);
        SetupBlock setup;
        {
            const FileFault fault(fail_every(failing, "setup.hdw"));
            EXPECT_EQ(setup_block_load(setup), SetupFile::unreadable);
        }
        EXPECT_EQ(setup.left_bp_span, SetupBlock{}.left_bp_span);
        setup.left_bp_span = 0x44;
        EXPECT_TRUE(setup_block_save(setup));
        EXPECT_EQ(drive.setup().left_bp_span, 0x44);
    }
    EXPECT_TRUE(drive.read("C:\\STUDIES\\SETUP.1") == site);
    EXPECT_TRUE(drive.read("C:\\STUDIES\\SETUP.2") == site);

    drive.write(SETUP_PATH, zeros);
    SetupBlock setup;
    setup_block_load(setup);
    EXPECT_TRUE(setup_block_save(setup));
    EXPECT_TRUE(drive.read("C:\\STUDIES\\SETUP.3") == zeros);
    EXPECT_TRUE(holds_the_files(drive, setup));

    testing::internal::CaptureStdout();
    const FileFault fault(fail_every(FileOperation::write, ""));
    setup.left_bp_span = 0x55;
    EXPECT_FALSE(setup_block_save(setup));
    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                HasSubstr("Error saving c:\\studies\\setup.hdw."));
    EXPECT_NE(drive.setup().left_bp_span, 0x55);
}

TEST(TestFile, IsTakenBackOnlyWithASoundWindowOfItsOwnProtocol) {
    const ScratchDrive drive;
    const struct {
        int protocol;
        uint8_t flags;
        // The end is inclusive and has to be below the count: for 2960 the last is 2959, and 2960
        // is refused. With a count of 0 the window may lie before the start, as -296 to 0 does,
        // but 0 to 0 is refused. A deleted test isn't judged by its window.
        int16_t count, start, end;
        TestLoad expected;
    } cases[] = {
        {7, 0, 2960, 2663, 2959, TestLoad::valid},
        {7, 0, 2960, 2663, 2960, TestLoad::absent},
        {7, 0, 2961, 0, 10, TestLoad::absent},
        {7, 0, 0, -296, 0, TestLoad::valid},
        {7, 0, 0, 0, 0, TestLoad::absent},
        {7, 0, 20, 11, 10, TestLoad::absent},
        {7, TEST_DELETED, 9999, 5, 1, TestLoad::valid},
        {8, 0, 20, -1, 10, TestLoad::absent},
    };
    TestDataRecord test;
    for (const auto& [protocol, flags, count, start, end, expected] : cases) {
        write_test(drive, 3, 17, {blank_test(protocol).study_file, flags, count, start, end});
        EXPECT_EQ(test_data_load("C:\\DATA\\3.17", "00000007.sty", test), expected)
            << count << ' ' << start << ' ' << end;
    }
    const FileFault fault(fail_every(FileOperation::open, "3.17"));
    EXPECT_EQ(test_data_load("C:\\DATA\\3.17", "00000007.sty", test), TestLoad::unreadable);
}

// The menu file with one record changed in both copies, and its checksum put right.
Bytes with_record(Bytes file, size_t index, void (*change)(MenuTreeRecord&)) {
    MenuTreeRecord record;
    std::copy_n(&file[index * 44], 44, bytes_of(record).begin());
    change(record);
    // With a new checksum it is the change itself that the parser must catch, not the sum.
    record.checksum = menu_record_checksum(record);
    // The second half of the file mirrors the first, so the record goes into both.
    for (const size_t copy : {size_t{0}, file.size() / 2})
        std::ranges::copy(bytes_of(record), &file[copy + index * 44]);
    return file;
}

TEST(MenuFile, EveryRecordIsSoundMirroredAndReachedOnce) {
    const Bytes sound = menu_file_bytes(
        submenu("Root", {submenu("\x80", {study_entry("ABI", 12)}), study_entry("Toe", 3)}));
    ASSERT_TRUE(menu_tree_parse(sound));
    // Records go level by level: 0 is Root, 1 is "\x80", 2 is Toe and 3 is ABI. The name's byte
    // counts as signed, -128, and to it are added the one child and the first child's index, 3.
    EXPECT_EQ(menu_tree_parse(sound)->at(1).checksum, -128 + 1 + 3);
    EXPECT_EQ(menu_tree_parse(sound)->at(3).study_file_base.view(), "00000012");
    // One byte short of two 44-byte records, and still taken, as a root with no children.
    EXPECT_EQ(menu_tree_parse(Bytes(87))->at(0).child_count, 0);

    Bytes bad_mirror = sound;
    bad_mirror.back() ^= 1;
    Bytes bad_sum = sound;
    bad_sum[1] = bad_sum[1 + sound.size() / 2] = 'x';
    // After the bad mirror and the bad sum, record 1 points back to the root, then past the last
    // record, 3. A root with one child leaves record 2 unreached; with three it claims record 3,
    // which is already the child of record 1. The last file has 255 records, counting its root.
    const Bytes corrupt[] = {
        bad_mirror,
        bad_sum,
        with_record(sound, 1, [](MenuTreeRecord& record) { record.first_child = 0; }),
        with_record(sound, 1, [](MenuTreeRecord& record) { record.first_child = 4; }),
        with_record(sound, 0, [](MenuTreeRecord& record) { record.child_count = 1; }),
        with_record(sound, 0, [](MenuTreeRecord& record) { record.child_count = 3; }),
        menu_file_bytes(submenu("Root", std::vector(254, study_entry("One too many", 1)))),
    };
    for (const Bytes& file : corrupt) EXPECT_FALSE(menu_tree_parse(file)) << &file - corrupt;
}

TEST(ArchiveDirectory, TheCounterIsBelievedUnlessTheNextNumberIsTaken) {
    const ScratchDrive drive;
    const ArchiveDirectory archive{"C:\\ARCHIVE\\", "QVR"};
    EXPECT_EQ(archive_highest_number(archive), 0);
    for (const char* name : {"16.QVR", "40.QVR", "NOTES.TXT", "20260105.LOG"})
        drive.write_text(archive.path + name, "");
    // After 17 comes 18, which is free, so 17 stands although 40 exists. After 15 comes 16, which
    // is taken, so the names are searched and give 40. A counter that is 0 or no number leads to
    // the search too.
    for (const auto& [counter, highest] :
         {std::pair{"17", 17}, {"15", 40}, {"0", 40}, {"", 40}, {"x", 40}}) {
        drive.write_text("C:\\ARCHIVE\\0", counter);
        EXPECT_EQ(archive_highest_number(archive), highest) << counter;
    }
    const FileFault fault(fail_every(FileOperation::search, ""));
    // Not 0, which would mean an empty archive and make 1 the next number.
    EXPECT_EQ(archive_highest_number(archive), std::nullopt);
}

TEST(ExamDate, HasATwelveHourClock) {
    // This is 47,100 seconds into its UTC day, which is 13:05. The next is 420 seconds in, where
    // hour 0 has to show as 12 AM.
    EXPECT_EQ(exam_date_text(1'078'319'100), " 3/03/2004  1:05 PM");
    EXPECT_EQ(exam_date_text(1'070'928'420), "12/09/2003 12:07 AM");
    EXPECT_EQ(exam_date_text(1'070'973'000), "12/09/2003 12:30 PM");
}

TEST(TextFormat, EndsAtItsNulOrWithTheRecord) {
    TextRecord record;
    // Runs from the text to the record's last byte. Filled without a NUL, it makes the reader stop
    // at the record's end.
    const auto rest = bytes_of(record).subspan(offsetof(TextRecord, text_format));
    std::ranges::fill(rest, 'f');
    EXPECT_EQ(text_format_of(record), std::string(rest.size(), 'f'));
    rest[3] = 0;
    EXPECT_EQ(text_format_of(record), "fff");
}

}  // namespace
