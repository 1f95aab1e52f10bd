/*
 * Tests the file calls from both sides of a drive: DOS paths go to the calls under test, while
 * helpers reach the same files, or one beside the drive, by their host names. Each test builds its
 * own Station and works on that station's drives. The last test first counts the file operations
 * of a save, then repeats the save with a fault at one operation after another.
 */
#include "platform/files.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "support/station.h"

using testing::ElementsAre;

namespace {

TEST(Files, NoPathLeadsOutOfItsDrive) {
    Station station;
    write_host_file(station.beside("SECRET"), "outside");
    // The path with a NUL inside needs its length of 13 given, since a string made from the bare
    // literal would end before the NUL.
    const std::string paths[] = {"..\\SECRET",
                                 "C:\\..\\SECRET",
                                 "C:\\DATA\\..\\..\\SECRET",
                                 "C:../SECRET",
                                 "C:\\...\\SECRET",
                                 station.beside("SECRET"),
                                 "D:\\SECRET",
                                 "C:\\DATA\\C:\\..\\..\\..\\SECRET",
                                 std::string("C:\\..\0\\SECRET", 13),
                                 "C:\\" + std::string(5000, 'A') + "\\..\\..\\SECRET"};
    for (const std::string& path : paths) {
        EXPECT_FALSE(File::open(path)) << path;
        EXPECT_FALSE(File::create(path)) << path;
        EXPECT_NE(file_replace(path, bytes_of_text("x")), FileStatus::ok) << path;
        EXPECT_NE(file_rename(SETUP_PATH, path), FileStatus::ok) << path;
        EXPECT_NE(file_remove(path), FileStatus::ok) << path;
    }
    EXPECT_NE(file_replace("C:\\", bytes_of_text("x")), FileStatus::ok);
    EXPECT_THAT(directory_search("C:\\..\\*.*").names, ElementsAre());
    // A failure status alone wouldn't prove that nothing was written, so the host's copy is read
    // back.
    EXPECT_EQ(host_file_text(station.beside("SECRET")), "outside");
    EXPECT_TRUE(File::open("c:/data/../studies/./setup.hdw"));
}

TEST(Files, NamesMatchInAnyCaseAndOutsideChangesAreSeen) {
    Station station;
    for (const std::string name : {"17.qVr", "Import.dat"}) {
        const std::string path = "c:\\data\\" + name;
        EXPECT_EQ(file_probe(path), FileStatus::not_found);
        write_host_file(station.root() + "/DATA/" + name, "old");
        EXPECT_EQ(file_publish(path, bytes_of_text("new")), FileStatus::exists);
        // The new content must land in the host file under the spelling it already has. A second
        // file in another spelling would leave "old" in this one.
        EXPECT_EQ(file_replace(path, bytes_of_text("new")), FileStatus::ok);
        EXPECT_EQ(host_file_text(station.root() + "/DATA/" + name), "new");
        std::filesystem::remove(station.root() + "/DATA/" + name);
        EXPECT_EQ(file_probe(path), FileStatus::not_found);
    }
    EXPECT_TRUE(File::create("c:\\data\\new.pdf"));
    EXPECT_THAT(station.list("C:\\DATA"), ElementsAre("NEW.PDF"));
}

TEST(Files, SearchHasDosWildcardsAndNaturalOrder) {
    Station station;
    for (const std::string name : {"10.PDF", "2.pdf", "2", "3.2", "3.21", ".hidden"}) {
        write_host_file(station.root() + "/DATA/" + name, "");
    }
    station.make_directory("C:\\DATA\\SUB.PDF");
    // "*.*" also takes "2", which has no dot, but neither the dot file nor the directory. Numbers
    // sort by value: as plain text 10.PDF would come first.
    EXPECT_THAT(directory_search("C:\\DATA\\*.*").names,
                ElementsAre("2", "2.PDF", "3.2", "3.21", "10.PDF"));
    EXPECT_THAT(directory_search("C:\\DATA\\*.pdf").names, ElementsAre("2.PDF", "10.PDF"));
    EXPECT_THAT(directory_search("C:\\DATA\\*.2").names, ElementsAre("3.2"));
    // A "?" at the end may match nothing, so 3.2 is found along with 3.21.
    EXPECT_THAT(directory_search("C:\\DATA\\?.2?").names, ElementsAre("3.2", "3.21"));
    EXPECT_THAT(directory_search("C:\\DATA\\*").names, ElementsAre("2"));
    EXPECT_EQ(directory_search("C:\\NOWHERE\\*.*").status, FileStatus::not_found);
}

TEST(Files, RenameNeverOverwritesAndALockDeniesAll) {
    Station station;
    station.write_text("C:\\A", "a");
    station.write_text("C:\\B", "b");
    EXPECT_EQ(file_rename("C:\\A", "C:\\b"), FileStatus::exists);
    EXPECT_EQ(station.read_text("C:\\B"), "b");

    File first = File::lock("C:\\lock.fil");
    EXPECT_TRUE(first);
    EXPECT_EQ(File::lock("C:\\LOCK.FIL").status(), FileStatus::in_use);
    first.close();
    EXPECT_TRUE(File::lock("C:\\LOCK.FIL"));
}

TEST(Files, AFailedOrKilledReplaceLeavesTheOldContentAndNothingElse) {
    Station station;
    station.stand_ins["SAVE"] = [](Arguments) {
        return file_replace("C:\\DATA\\1.1", bytes_of_text("new")) == FileStatus::ok ? 0 : 1;
    };
    // An empty run gives the operations that don't belong to the save. Faults start after them,
    // and the assertion below makes sure that at least four are left to strike.
    const int before_it = station.run_alone("", [] {}).file_operations;
    const int operations = station.run({"SAVE"}).file_operations;
    ASSERT_GT(operations, before_it + 3);
    for (int n = before_it + 1; n <= operations; ++n) {
        for (const bool kill : {false, true}) {
            // The old content is written anew for each round, so that one round's damage can't
            // hide or cause another's.
            station.write_text("C:\\DATA\\1.1", "old");
            station.file_fault = kill ? kill_at_nth_operation(n) : fail_nth_operation(n);
            EXPECT_EQ(station.run({"SAVE"}).exit_code, kill ? EXIT_KILLED : 1);
            EXPECT_EQ(station.read_text("C:\\DATA\\1.1"), "old");
            EXPECT_THAT(directory_search("C:\\DATA\\*.*").names, ElementsAre("1.1"));
        }
    }
}

}  // namespace
