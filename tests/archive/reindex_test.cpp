/*
 * Runs the archive reindexing on a scratch station, mostly through its menu, and checks what it
 * leaves behind: index bytes, file names, the highest number kept in file 0, the log and the
 * screen. A test plants reports and often an index, a key script starts quick, full or compress,
 * and the result is compared with what index_of builds. Each patient is named after the file as
 * first written, so an entry tells which report it came from even after a rename.
 */
#include <gmock/gmock.h>

#include <numeric>
#include <set>

#include "archive/reindex/quick.h"
#include "common/records/archive_index.h"
#include "common/records/menu_tree.h"
#include "common/text/text.h"
#include "platform/host/machine.h"
#include "report_bytes.h"
#include "test_studies.h"

using testing::ElementsAre;

namespace {

const std::string ARCHIVE = "C:\\ARCHIVE\\";
const std::string FAILED = "Failed, Please Full Reindex.";
const std::string FINISHED =
    "Finished.  Press 'Exit' below to return to the main Archive Reindexing screen.";
const std::string DATE = " 3/03/2004  1:05 PM";

// A blank page, which is taken for the menu's first study.
Bytes report_of(const std::string& name) {
    return report_bytes({.patient = {"Title", name, "ID of " + name, DATE}});
}

struct Entry {
    std::string name;
    int study = LEG_STUDY;
};

// The index as archiving these reports leaves it.
Bytes index_of(const std::map<int, Entry>& entries, size_t records = 50'001) {
    // Record n starts at byte n * 86, so the default covers numbers 0 to 50'000, and a higher
    // number needs a larger count or the writes below run past the end. Records without an entry
    // stay all zero, which is also how a removed entry must look.
    Bytes index(records * 86);
    for (const auto& [number, entry] : entries) {
        const auto record = index.begin() + number * 86;
        record[0] = 1;
        // No length is checked. The name has bytes 1 to 30 and the ID 31 to 60, of which "ID of "
        // takes 6, so a name must stay within 24 characters.
        std::ranges::copy(entry.name, record + 1);
        std::ranges::copy("ID of " + entry.name, record + 31);
        std::ranges::copy(DATE, record + 61);
        record[83] = entry.study;
        // The sum covers bytes 0 to 83, so it has to come after the fields. It is stored low byte
        // first: 1000 becomes 232 in byte 84 and 3 in byte 85.
        const int sum = std::accumulate(record, record + 84, 0);
        record[84] = sum;
        record[85] = sum >> 8;
    }
    return index;
}

class Reindex : public testing::Test, protected Station {
protected:
    Reindex() { write_studies(*this); }

    // Each report's patient is named after its file.
    void archive(std::initializer_list<std::string> names) {
        for (const std::string& name : names) write(ARCHIVE + name, report_of(name));
    }

    Outcome run_menu(const std::string& script) {
        return run_resident({"ARCHKEEP", "DBINDEX"}, script);
    }

    // The screen that the operation of this key ends on.
    Screen operate(const std::string& key) {
        // Compression counts down for some seconds before the full reindex starts by itself, so
        // its final screen comes much later than that of the other keys.
        const std::string wait = key == "c" ? "7000" : "1000";
        const std::string script = "; screenshot end; key enter; key esc; key esc";
        EXPECT_EQ(run_menu("key " + key + "; wait " + wait + script).exit_code, 1);
        return screen("end");
    }

    // Compares the whole file, 4'300'086 bytes by default, so a wrong length or stray byte fails
    // too. Returning a bool keeps all that out of the failure message.
    bool index_is(const Bytes& expected) const {
        return host_file_text(host(ARCHIVE_INDEX_PATH)) ==
               std::string(expected.begin(), expected.end());
    }
};

// Reads only as many characters as the text has, so whatever follows on the line isn't compared.
// The column counts cells of 8 pixels, but y is in pixels: column 17 begins at x 136.
void expect_line(const Screen& screen, int column, int y, const std::string& text,
                 Color color = WHITE) {
    EXPECT_EQ(screen.read(8 * column, y, text.size(), color, Face::list), text);
}

// The number is right-aligned after the padded label. Quick's totals start at column 11 with width
// 41, its other counters at 17 with width 35; both add up to 52, so the numbers line up.
std::string counter(const char* label, int count, const char* suffix = "", int width = 35) {
    return text_printf("%-*s %10i%s", width, label, count, suffix);
}

void expect_rule(const Screen& screen, int y, int right) {
    EXPECT_THAT((std::array{screen.at(136, y), screen.at(137, y), screen.at(right, y),
                            screen.at(right + 1, y)}),
                ElementsAre(BLUE, WHITE, WHITE, BLUE));
}

TEST_F(Reindex, MenuComesBackAfterAnOperation) {
    const Outcome outcome = run_menu(
        "screenshot menu; touch 320 160; wait 1000; key q; screenshot finish; touch 320 430; "
        "screenshot again; key esc");
    EXPECT_EQ(outcome.exit_code, 1);
    EXPECT_EQ(screen("menu").find("Select Archive Reindexing Option").value().color, LIGHT_GREEN);
    EXPECT_TRUE(screen("finish").shows(FINISHED));
    EXPECT_TRUE(screen("again") == screen("menu"));
    EXPECT_TRUE(index_is(index_of({})));
    EXPECT_EQ(read_text(ARCHIVE + "0"), "0");
}

TEST_F(Reindex, QuickRepairsChecksumsAndMismatches) {
    archive({"1", "2", "3", "7"});
    // Record 1 must pass as verified and keep study 99, although its blank page would be taken for
    // the menu's first study.
    Bytes index = index_of({{1, {"1", 99}}, {2, {"2"}}, {3, {"other"}}, {4, {"4"}}, {7, {"7"}}});
    index[0] ^= 1;  // record 0 is not checked
    // Byte 5 lies in the name and the sum isn't renewed, so records 2 and 4 fail their checksum.
    // Record 2 is rebuilt from its report; record 4 has no report and is cleared.
    index[2 * 86 + 5] ^= 1;
    index[4 * 86 + 5] ^= 1;
    write(ARCHIVE_INDEX_PATH, index);

    const Screen end = operate("q");
    Bytes repaired = index_of({{1, {"1", 99}}, {2, {"2"}}, {3, {"3"}}, {7, {"7"}}});
    repaired[0] ^= 1;
    EXPECT_TRUE(index_is(repaired));
    EXPECT_EQ(take_log(*this),
              "Checksum failed on record 2.\r\nVerification failed on record 3.\r\n"
              "Checksum failed on record 4.\r\n");
    EXPECT_TRUE(end.shows("Quick Reindex Progress"));
    expect_line(end, 17, 58, counter("Entries verified OK:", 2));
    expect_line(end, 17, 73, counter("Entries failed verification:", 1));
    expect_line(end, 17, 88, counter("Entries removed (filesize):", 0));
    expect_line(end, 17, 103, counter("Entries removed (no file):", 0));
    expect_rule(end, 120, 502);
    // The 7 records are 3 enabled (1 and 7 sound, 3 rewritten), 2 disabled (5 and 6) and 2 with
    // checksum faults (2 and 4). Record 4 counts as a repaired fault, so the line for missing
    // files stays at 0.
    expect_line(end, 11, 133, counter("Total Enabled entries verified:", 3, "", 41));
    expect_line(end, 17, 148, counter("Disabled entries skipped:", 2));
    expect_line(end, 17, 163, counter("Checksum faults repaired:", 2));
    expect_rule(end, 180, 542);
    expect_line(end, 11, 193, counter("Total Entries Checked:", 7, "/7", 41));
    expect_line(end, 1, 223, FINISHED);
}

TEST_F(Reindex, QuickStopsAtAMissingReport) {
    archive({"1", "3"});
    write(ARCHIVE_INDEX_PATH, index_of({{1, {"1"}}, {2, {"2"}}, {3, {"other"}}}));
    EXPECT_TRUE(operate("q").shows(FAILED));
    // The run ends at record 2 after clearing it, so record 3 is not reached and keeps its wrong
    // name.
    EXPECT_TRUE(index_is(index_of({{1, {"1"}}, {3, {"other"}}})));
    EXPECT_EQ(take_log(*this), "QVR file missing, record number 2.\r\n");
}

// An entry may go only when its report is missing or too short to be one. After a failed open,
// read or write the index must stay byte for byte as it was, since the report may still be whole.
TEST_F(Reindex, QuickClearsOnlyWhatItKnowsToBeLost) {
    const Bytes sound = index_of({{1, {"1"}}}, 2);
    const Bytes cleared = index_of({}, 2);
    Bytes damaged = sound;
    damaged.back() ^= 1;
    const std::string checksum = "Checksum failed on record 1.\r\n";
    const std::string unread = "Failed to read QVR file number 1.\r\n";
    const auto expect_failure = [&](const Bytes& before, const Bytes& after, const std::string& log,
                                    FileFaultHook hook = fail_nth_operation(0)) {
        write(ARCHIVE_INDEX_PATH, before);
        // Set only after the index is written, so that the fault strikes the reindex and not the
        // preparation.
        const FileFault fault(std::move(hook));
        QuickCounters counters{.highest = 1};
        EXPECT_FALSE(reindex_quick({ARCHIVE, ""}, counters, [] {})) << log;
        EXPECT_EQ(take_log(*this), log);
        EXPECT_EQ(read(ARCHIVE_INDEX_PATH), after) << log;
    };

    archive({"1"});
    expect_failure(sound, sound, "", fail_every(FileOperation::open, "\\DB"));
    expect_failure(Bytes(85), Bytes(85), "Failed to read 0 record from Database.\r\n");
    expect_failure(Bytes(171), Bytes(171), "Failed to read record 1 from Databse.\r\n");
    expect_failure(sound, sound, unread, fail_every(FileOperation::open, "\\1"));
    expect_failure(damaged, damaged, checksum + unread, fail_every(FileOperation::read, "\\1"));
    expect_failure(damaged, damaged, checksum + "Failed to write record 1 to database.\r\n",
                   fail_every(FileOperation::write, "\\DB"));
    write(ARCHIVE + "1", Bytes(REPORT_HEADER_SIZE - 1));
    expect_failure(sound, cleared, "QVR filesize incorrect, file number 1.\r\n");
    // The log is the same as for the read fault above, but here the report itself is one byte
    // shorter than a header, so the entry is cleared.
    expect_failure(damaged, cleared, checksum + unread);
}

TEST_F(Reindex, FullRebuildsADeletedIndex) {
    change_setup([](SetupBlock& setup) { setup.archive_ext_1 = "qvr"; });
    archive({"3.QVR", "7.OLD", "ABC.QVR"});
    Bytes generated = generated_report(*this, EXERCISE_STUDY);
    const Bytes named = report_of("12");
    // The first 114 bytes bring in the patient of report 12, while the rest stays a generated
    // exercise page. The entry must combine that name with the page's study, 300, of which one
    // byte keeps 44.
    std::copy_n(named.begin(), 114, generated.begin());
    write(ARCHIVE + "12.QVR", generated);
    write_text(ARCHIVE + "0", "40");

    const Screen end = operate("f");
    // 7.OLD is renamed to 7.QVR, but its entry still reads 7.OLD because the name comes from
    // inside the report. ABC.QVR has no number, so it stays in the directory without an entry.
    EXPECT_TRUE(index_is(index_of({{3, {"3.QVR"}}, {7, {"7.OLD"}}, {12, {"12", 300 % 256}}})));
    EXPECT_THAT(list(ARCHIVE), ElementsAre("0", "3.QVR", "7.QVR", "12.QVR", "ABC.QVR"));
    EXPECT_EQ(read_text(ARCHIVE + "0"), "12");
    EXPECT_EQ(take_log(*this), "");
    expect_line(end, 17, 58, counter("Entries processed OK:", 2));
    expect_line(end, 17, 73, counter("Entries removed (filesize):", 0));
    expect_line(end, 17, 88, counter("Old Archive files renamed:", 1));
    expect_rule(end, 105, 502);
    expect_line(end, 17, 118, counter("Total Entries Created:", 4, "/About 40"));
    expect_line(end, 1, 163, FINISHED);
}

TEST_F(Reindex, FullOverwritesNothingAndLogsWhatItCannotIndex) {
    archive({"0.OLD", "5", "5.OLD", "5X", "65535", "65536"});
    write(ARCHIVE + "6", Bytes(100));
    write(ARCHIVE + "7", bytes_of(ReportHeader{}));

    const Screen end = operate("f");
    // Number 65535 lies beyond the usual 50'001 records, so the index grows to 65'536 of them.
    // Number 65536 gets no entry, only a line in the log.
    EXPECT_TRUE(index_is(index_of({{5, {"5"}}, {65535, {"65535"}}}, 65536)));
    EXPECT_THAT(list(ARCHIVE),
                ElementsAre("0", "0.OLD", "5", "5.OLD", "5X", "6", "7", "65535", "65536"));
    EXPECT_EQ(read_text(ARCHIVE + "0"), "65535");
    EXPECT_EQ(take_log(*this),
              "Error renaming C:\\ARCHIVE\\0.OLD to C:\\ARCHIVE\\0 (errno 5).\r\n\r\n"
              "ARCHKEEP failed, filename \"0.OLD\"\r\n"
              "Error renaming C:\\ARCHIVE\\5.OLD to C:\\ARCHIVE\\5 (errno 5).\r\n\r\n"
              "Failed to write record 5 to database.\r\n"
              "ARCHKEEP failed, filename \"6\"\r\nARCHKEEP failed, filename \"7\"\r\n"
              "Failed to write record 65536 to database.\r\n");
    expect_line(end, 17, 103, counter("Rename Failed:", 2, " (Should be 0)"), RED);
    expect_line(end, 17, 118, counter("Skipped (See log):", 1, " (Should be 0)"), RED);
    // The two failure lines push the rule down from 105 to 135. Column 40 falls in the blank
    // padding between "Rename Failed:" and its number, so blue here shows that no rule is left at
    // the old height.
    EXPECT_EQ(end.at(8 * 40, 105), BLUE);
    expect_rule(end, 135, 502);
    expect_line(end, 1, 193, FINISHED);
}

TEST_F(Reindex, FullIndexesEveryPatientEvenWithoutAMenu) {
    archive({"1", "2"});
    remove(MENU_TREE_PATH);
    EXPECT_TRUE(operate("f").shows(FINISHED));
    // Without a menu no page can be identified. That is logged for each report, but the patient is
    // still indexed, with 0 as the study.
    EXPECT_TRUE(index_is(index_of({{1, {"1", 0}}, {2, {"2", 0}}})));
    EXPECT_EQ(take_log(*this),
              "Failed to open menutree.mnu\r\n"
              "ARCHKEEP failed, filename \"1\"\r\nARCHKEEP failed, filename \"2\"\r\n");
}

TEST_F(Reindex, AnIndexThatCannotBeMadeIsAFailure) {
    archive({"2"});
    const Bytes old_index = index_of({{2, {"2"}}});
    write(ARCHIVE_INDEX_PATH, old_index);

    // While the old index can't be removed, the numbers in it must hold.
    file_fault = fail_every(FileOperation::remove, "\\DB");
    EXPECT_TRUE(operate("c").shows(FAILED));
    EXPECT_TRUE(index_is(old_index));
    EXPECT_THAT(list(ARCHIVE), ElementsAre("0", "2"));

    // Whether the index can't be written or the archive can't be listed, no index file may remain,
    // as a partial one could pass for complete.
    for (const FileFaultHook& fault : {fail_every(FileOperation::write, "\\DB"),
                                       fail_every(FileOperation::search, "\\ARCHIVE\\")}) {
        file_fault = fault;
        EXPECT_TRUE(operate("f").shows(FAILED));
        EXPECT_FALSE(exists(ARCHIVE_INDEX_PATH));
        EXPECT_EQ(take_log(*this), "Failed to create DB file.\r\n");
    }

    file_fault = fail_every(FileOperation::create, "\\0");
    EXPECT_TRUE(operate("f").shows(FINISHED));
    EXPECT_EQ(take_log(*this), "Failed to create 0 file.\r\n");
}

TEST_F(Reindex, CompressClosesTheGapsAndCountsDown) {
    archive({"1", "2.OLD", "3", "9", "12"});
    std::string script = "key c; wait 750";
    for (int shot = 0; shot < 9; ++shot) script += text_printf("; screenshot %i; wait 500", shot);
    EXPECT_EQ(run_menu(script + "; wait 1000; screenshot end; key esc; key esc").exit_code, 1);

    for (int shot = 0; shot < 9; ++shot) {
        // The shots are 500 ms apart and the first comes 750 ms after the key, so 4 to 1 each show
        // in two shots and 0 in the last.
        expect_line(
            screen(std::to_string(shot)), 1, 88,
            text_printf("Full Reindex will begin automatically in %c seconds.", "443322110"[shot]));
    }
    EXPECT_TRUE(screen("0").shows("Compression Complete"));
    expect_line(screen("0"), 17, 58, counter("Total Files Compressed:", 5, "/At Most 12"));
    expect_line(screen("end"), 17, 118, counter("Total Entries Created:", 5, "/About 5"));
    EXPECT_THAT(list(ARCHIVE), ElementsAre("0", "1", "2", "3", "4", "5"));
    EXPECT_EQ(read_text(ARCHIVE + "0"), "5");
    // Reports move in order of their numbers; sorted as text, 12 would come before 9. So 9 becomes
    // 4 and 12 becomes 5.
    EXPECT_TRUE(
        index_is(index_of({{1, {"1"}}, {2, {"2.OLD"}}, {3, {"3"}}, {4, {"9"}}, {5, {"12"}}})));
}

TEST_F(Reindex, CompressGoesOnAfterAFailedRename) {
    archive({"4", "6"});
    file_fault = fail_every(FileOperation::rename, "\\4");
    EXPECT_TRUE(operate("c").shows(FINISHED));
    EXPECT_EQ(take_log(*this),
              "Compress: Error renaming C:\\ARCHIVE\\4 to C:\\ARCHIVE\\1 (errno 5).\r\n\r\n");
    // Report 4 stays in place and the number 1 meant for it is left free: the next report, 6,
    // still goes to 2.
    EXPECT_TRUE(index_is(index_of({{2, {"6"}}, {4, {"4"}}})));
}

// Between two operations that change a file, a kill finds the same on the disk wherever it strikes.
FileFaultHook kill_at_nth_change(int n) {
    return [kill = kill_at_nth_operation(n)](FileOperation operation, std::string_view path) {
        const bool reads = operation == FileOperation::open || operation == FileOperation::read ||
                           operation == FileOperation::search;
        // The && keeps reading operations from reaching the inner hook, so they neither count
        // towards n nor get struck.
        return !reads && kill(operation, path);
    };
}

TEST_F(Reindex, CompressCanBeKilledAnywhereAndRunAgain) {
    const std::multiset<Bytes> reports = {report_of("2"), report_of("5"), report_of("9")};
    const Bytes old_index = index_of({{2, {"2"}}, {5, {"5"}}, {9, {"9"}}});
    const Bytes new_index = index_of({{1, {"2"}}, {2, {"5"}}, {3, {"9"}}});
    const auto archived = [&] {
        // A multiset of whole contents shows a lost, doubled or altered report, whatever number it
        // has at the time of the kill.
        std::multiset<Bytes> found;
        for (const std::string& name : directory_search(ARCHIVE + "*.*").names) {
            if (name != "0") found.insert(read(ARCHIVE + name));
        }
        return found;
    };
    const std::string script = "key c; wait 7000; key esc; key esc";

    int kills = 0;
    for (;; ++kills) {
        SCOPED_TRACE(kills);
        for (const std::string& name : list(ARCHIVE)) remove(ARCHIVE + name);
        archive({"2", "5", "9"});
        write_text(ARCHIVE + "0", "9");
        write(ARCHIVE_INDEX_PATH, old_index);
        file_fault = kill_at_nth_change(kills + 1);
        // Any other exit code means that the run made fewer than kills + 1 changes, so every place
        // to strike has been tried.
        if (run_menu(script).exit_code != EXIT_KILLED) break;
        EXPECT_EQ(archived(), reports);
        if (exists(ARCHIVE_INDEX_PATH)) {
            // Report 2 moves to 1 first, so a file 1 means that the renames have begun. From then
            // on the old index would point at wrong reports: it must be gone by then, and the new
            // one may appear only when complete.
            EXPECT_TRUE(index_is(exists(ARCHIVE + "1") ? new_index : old_index));
        }

        file_fault = nullptr;
        // This run starts from whatever the kill left and must still end like an undisturbed one.
        EXPECT_EQ(run_menu(script).exit_code, 1);
        EXPECT_EQ(archived(), reports);
        EXPECT_TRUE(index_is(new_index));
        EXPECT_EQ(read_text(ARCHIVE + "0"), "3");
    }
    EXPECT_GE(kills, 10);
}

TEST_F(Reindex, ALongRunRedrawsEveryFifthTick) {
    for (int number = 1; number <= 12; ++number) archive({std::to_string(number)});
    file_fault = [](FileOperation operation, std::string_view path) {
        if (operation == FileOperation::read && path.starts_with(ARCHIVE)) {
            // Lets machine time pass at each read of a report, so that twelve reports outlast the
            // three shots. The hook then returns false, so no read fails.
            machine_wait_until(machine_now() + 510'000);
        }
        return false;
    };
    run_menu(
        "key f; wait 1500; screenshot 0; wait 1500; screenshot 5; wait 2500; screenshot 10; "
        "wait 3000; key esc; key esc");
    // The count on the screen moves in steps of five, and the spinner has turned at each redraw.
    for (const auto& [examined, spinner] : {std::pair{0, '\xC4'}, {5, '\\'}, {10, '\xB3'}}) {
        const Screen shot = screen(std::to_string(examined));
        expect_line(shot, 17, 118, counter("Total Entries Created:", examined, "/About 12"));
        EXPECT_TRUE(shot.shows(std::string("Processing, please wait... ") + spinner));
    }
}

}  // namespace
