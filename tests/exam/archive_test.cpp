// Archiving and searching, without a screen.

#include "desk.h"
#include "exam/store/archive_search.h"
#include "exam/store/archiving.h"
#include "exam/store/wildcard.h"
#include "support/bad_setups.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

Texts names_of(const std::vector<CurrentPatientEntry>& entries) {
    Texts names;
    for (const CurrentPatientEntry& entry : entries) names.push_back(entry.file_name);
    return names;
}

struct TwoArchives : ScratchDrive {
    TwoArchives() {
        write_protocols(*this);
        write_empty_index(*this);
        make_directory("C:\\SECOND");
        change_setup([](SetupBlock& setup) { setup.archive_path_2 = "C:\\SECOND\\"; });
    }

    // Exam 3, with a page after its header.
    Bytes take(const PatientBlock& who, int protocol = LEGS) {
        write_taken_exam(*this, 3, who, protocol);
        write_text("C:\\DATA\\3.imp", "import");
        write_text("C:\\DATA\\3.PDF", read_text("C:\\DATA\\3.PDF") + std::string(4870, 'p'));
        return read("C:\\DATA\\3.PDF");
    }

    // Takes exam 3 afresh, so it can be called again after the last one was archived and deleted.
    bool archive(const PatientBlock& who, int protocol = LEGS) {
        take(who, protocol);
        return archive_exam(setup(), "3.PDF");
    }

    IndexSearch find(const SearchParameters& wanted) { return archive_search(setup(), wanted); }

    void patch(std::string_view path, size_t offset, uint8_t byte) {
        Bytes content = read(path);
        content.at(offset) = byte;
        write(path, content);
    }
};

class Archive : public testing::Test, public TwoArchives {};

// The first archive has no counter and starts at 1. The second's counter says 15, but 16 is taken,
// so its report becomes 17.
TEST_F(Archive, EachArchiveCountsForItselfAndOnlyTheFirstIsIndexed) {
    write_text("C:\\SECOND\\0", "15");
    write_text("C:\\SECOND\\16.QVR", "the counter missed this one");
    const Bytes report = take(patient("AB", "1", "2"), ARMS);
    ASSERT_TRUE(archive_exam(setup(), "3.PDF"));

    EXPECT_THAT(list("C:\\DATA"), IsEmpty());
    EXPECT_EQ(read("C:\\ARCHIVE\\1"), report);
    EXPECT_EQ(read("C:\\SECOND\\17.QVR"), report);
    EXPECT_EQ(read_text("C:\\ARCHIVE\\0"), "1");
    EXPECT_EQ(read_text("C:\\SECOND\\0"), "17");
    // Room for 50,001 records of 86 bytes, placed by report number: report 1 is at 86, and the
    // rest stay zero.
    Bytes index(4'300'086);
    const std::pair<int, uint8_t> record[] = {{0, 1},    {1, 'A'},   {2, 'B'},   {31, '1'},
                                              {61, '2'}, {83, 0x2C}, {84, 0x13}, {85, 0x01}};
    for (const auto& [offset, byte] : record) index[86 + offset] = byte;
    EXPECT_TRUE(read(ARCHIVE_INDEX_PATH) == index);
}

TEST_F(Archive, TheLastNumberIs65535) {
    write_text("C:\\ARCHIVE\\0", "65534");
    EXPECT_TRUE(archive(patient("LAST")));
    // Past 65535 the archive refuses, and the exam stays in the data directory.
    EXPECT_FALSE(archive(patient("ONE MORE")));
    EXPECT_THAT(list("C:\\ARCHIVE"), ElementsAre("0", "65535"));
    EXPECT_THAT(names_of(find({}).entries), ElementsAre("65535"));
    EXPECT_TRUE(exists("C:\\DATA\\3.PDF"));
}

// Cut to 16 bits, each of these reads as the last number, which no stale test can see past.
TEST_F(Archive, ADamagedCounterAtTheLastNumberIsCheckedAgainstTheDirectory) {
    write_text("C:\\ARCHIVE\\1", "an earlier report");
    write_text("C:\\SECOND\\1.QVR", "an earlier report");
    // 131071 is 0x1FFFF, so its low 16 bits are 65535, as are those of -1. The directory holds
    // only report 1, so the next one has to be 2.
    for (const char* counter : {"-1", "65535", "131071"}) {
        write_text("C:\\ARCHIVE\\0", counter);
        write_text("C:\\SECOND\\0", counter);
        ASSERT_TRUE(archive(patient("NEXT"))) << counter;
        EXPECT_THAT(list("C:\\ARCHIVE"), ElementsAre("0", "1", "2"));
        EXPECT_THAT(list("C:\\SECOND"), ElementsAre("0", "1.QVR", "2.QVR"));
        EXPECT_EQ(read_text("C:\\ARCHIVE\\0") + read_text("C:\\SECOND\\0"), "22");
        // Back to one report in each archive, so that the next counter meets the same state.
        remove("C:\\ARCHIVE\\2");
        remove("C:\\SECOND\\2.QVR");
    }
}

TEST_F(Archive, ACutIndexIsNotPaddedIntoOneThatLooksSound) {
    archive(patient("FIRST"));
    // One zeroed record, ending where report 1's would begin. Filled up with zeros, the file would
    // pass for a sound index that has no FIRST in it.
    write(ARCHIVE_INDEX_PATH, Bytes(86));
    EXPECT_TRUE(archive(patient("SECOND")));
    EXPECT_EQ(find({"FIRST"}).index, IndexState::corrupt);
}

// Whatever is in an archive is whole, and the exam is deleted only when it can be found.
void expect_exam_is_safe(TwoArchives& drive, const Bytes& report) {
    const bool kept = drive.exists("C:\\DATA\\3.PDF");
    for (const char* copy : {"C:\\ARCHIVE\\2", "C:\\SECOND\\2.QVR"}) {
        // While the exam is still there, a copy may be missing but not incomplete. Once it is
        // gone, both copies must exist and the index must list the report.
        if (kept && !drive.exists(copy)) continue;
        EXPECT_EQ(drive.read(copy), report) << copy;
    }
    const IndexSearch found = drive.find({});
    EXPECT_EQ(found.index, IndexState::sound);
    if (kept) {
        EXPECT_THAT(drive.list("C:\\DATA"), ElementsAre("0.3", "1.3", "3.IMP", "3.PDF"));
        EXPECT_EQ(drive.read("C:\\DATA\\3.PDF"), report);
    } else {
        EXPECT_THAT(names_of(found.entries), ElementsAre("1", "2"));
    }
}

TEST(Archiving, FailingAnyOneOperationLosesNothing) {
    // n goes up by one with a fresh drive each time, until a round in which nothing was struck.
    // That round has then checked the case without a failure too.
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        TwoArchives drive;
        drive.archive(patient("EARLIER"));
        const Bytes report = drive.take(patient("ROE"));
        bool struck = false;
        {
            const FileFault fault(fail_nth_operation(n));
            const bool archived = archive_exam(drive.setup(), "3.PDF");
            EXPECT_NE(archived, drive.exists("C:\\DATA\\3.PDF"));
            struck = fault.struck();
        }
        expect_exam_is_safe(drive, report);
        if (!struck) break;
    }
}

// To the files, a kill is the same as every later operation failing.
TEST(Archiving, StoppingAtAnyOperationLosesNothing) {
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        TwoArchives drive;
        drive.archive(patient("EARLIER"));
        const Bytes report = drive.take(patient("ROE"));
        int operations = 0;
        {
            // Counts the file operations and fails the nth and those after it. The result of
            // archive_exam() isn't looked at, as a killed program gives none.
            const FileFault fault(
                [&](FileOperation, std::string_view) { return ++operations >= n; });
            archive_exam(drive.setup(), "3.PDF");
        }
        expect_exam_is_safe(drive, report);
        // With fewer than n operations the stop came after the last one, so there is nothing
        // further to try.
        if (operations < n) break;
    }
}

// Each of these would put files beside the archive, or at the drive's root, and the number that
// the index gives them would be another report's.
TEST_F(Archive, NothingIsWrittenOrRemovedByAnArchiveThatIsntADirectory) {
    archive(patient("EARLIER"));
    // Deleting entry 1 with the drive's root as the archive would take this file.
    write_text("C:\\1", "beside the archive");
    std::vector<BadSetup> cases = archive_1_not_a_directory(setup());
    for (const char* second : {"C:\\SECOND", "SECOND"}) {
        SetupBlock bad_second = setup();
        bad_second.archive_path_2 = second;
        cases.push_back({second, bad_second});
    }
    take(patient("ALPHA ONE"));
    const auto before = drive_files(*this);
    for (BadSetup& bad : cases) {
        // The exam must be where the station looks for it, so that the refusal is due to the
        // archive paths alone.
        bad.record.data_dir = setup().data_dir;
        EXPECT_FALSE(archive_exam(bad.record, "3.PDF")) << bad.what;
        // Here only the second archive is bad, and the delete could rightly take report 1 from the
        // first.
        if (bad.record.archive_path_1.view() == setup().archive_path_1.view()) continue;
        archive_delete_entry(bad.record, {"1"});
        EXPECT_TRUE(drive_files(*this) == before) << bad.what;
    }
}

TEST_F(Archive, ASearchNeedsAllThreeParametersAndSortsByDate) {
    change_setup([](SetupBlock& setup) { setup.archive_ext_1 = "QVR"; });
    archive(patient("JOHN SMITH", "A17", " 3/03/2004  1:05 PM"));
    archive(patient("smithers", "B17", "12/09/2003 12:07 AM"), 256);
    archive(patient("JONES", "A18", " 3/04/2004  9:00 AM"), ARMS);
    // The patterns must hold together: *SMITH* finds 1 and 2 and *18* only 3, so the two give
    // nothing. Letter case doesn't count, as smithers is found. The order is by date and not by
    // number, so 2, from 2003, comes before 1.
    const std::pair<SearchParameters, Texts> cases[] = {
        {{}, {"2.QVR", "1.QVR", "3.QVR"}},  {{"*SMITH*"}, {"2.QVR", "1.QVR"}},
        {{"", "*a1*"}, {"1.QVR", "3.QVR"}}, {{"*SMITH*", "*17*", "*/2004*"}, {"1.QVR"}},
        {{"*SMITH*", "*18*"}, {}},
    };
    for (const auto& [wanted, names] : cases) {
        EXPECT_EQ(names_of(find(wanted).entries), names);
        EXPECT_EQ(names_of(archive_search_scan(setup(), wanted)), names);
    }
    const auto entries = find({}).entries;
    // From column 30 a line of the index search tells the protocol, here 256, LEGS and ARMS in
    // turn. A line of the scan has the ID there.
    EXPECT_EQ(entries[0].line.substr(30, 14), "*Unknown*     ");
    EXPECT_EQ(entries[1].line.substr(30, 14), "Lower Arterial");
    EXPECT_EQ(entries[2].line.substr(30, 14), "              ");
    EXPECT_EQ(archive_search_scan(setup(), {})[0].line.substr(30, 4), "B17 ");
}

TEST_F(Archive, TheIndexIsCorruptWhereItDisagreesWithAReport) {
    for (const char* name : {"ANN", "BOB", "CY"}) archive(patient(name));
    patch("C:\\ARCHIVE\\1", 32 + 10, 'x');  // after the name's NUL
    EXPECT_EQ(find({}).index, IndexState::sound);

    // CY becomes KY. A search for ANN isn't concerned by report 3 and stays sound, but one for
    // everybody is, and it leaves 3 out.
    patch("C:\\ARCHIVE\\3", 32, 'K');
    EXPECT_EQ(find({"ANN"}).index, IndexState::sound);
    EXPECT_EQ(find({}).index, IndexState::corrupt);
    EXPECT_THAT(names_of(find({}).entries), ElementsAre("1", "2"));

    remove("C:\\ARCHIVE\\2");
    EXPECT_EQ(find({"BOB"}).index, IndexState::corrupt);
    // Byte 40 of record 3 in the index. This shows even when only ANN is wanted, since the damage
    // is in the index itself and not in a report.
    patch(ARCHIVE_INDEX_PATH, 3 * 86 + 40, 1);
    EXPECT_EQ(find({"ANN"}).index, IndexState::corrupt);
}

TEST_F(Archive, ARecordIsClearedOnlyWhenItsReportIsGone) {
    archive(patient("ANN"));
    // A second file with the number 1. Deleting it must not clear record 1, whose own report is
    // still there.
    write("C:\\ARCHIVE\\1.OLD", read("C:\\ARCHIVE\\1"));
    archive_delete_entry(setup(), {"1.OLD"});
    {
        const FileFault fault(fail_every(FileOperation::remove, "\\1"));
        archive_delete_entry(setup(), {"1"});
    }
    EXPECT_THAT(names_of(find({}).entries), ElementsAre("1"));

    archive_delete_entry(setup(), {"1"});
    EXPECT_THAT(list("C:\\ARCHIVE"), ElementsAre("0"));
    // The delete leaves the second archive's copy and its counter alone.
    EXPECT_THAT(list("C:\\SECOND"), ElementsAre("0", "1.QVR"));
    EXPECT_TRUE(read(ARCHIVE_INDEX_PATH) == Bytes(4'300'086));
}

// Without a * the pattern need only match the start of the text, but *son must end with it:
// "Sonny" fails, and "son and son" passes by its second son. A * may stand for nothing, but no
// letter is used twice, so "ab" doesn't match "ab*b". Letter case is ignored.
TEST(Wildcard, Matches) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"SMITHERS", "smith", true},
        {"JOHN SMITH", "SMITH", false},
        {"SMIT", "SMITH", false},
        {"A JON B", "*J?N*", true},
        {"AJO", "*JO?*", false},
        {"Jackson", "*son", true},
        {"Sonny", "*son", false},
        {"son and son", "*son", true},
        {"ab", "ab*b", false},
        {"", "**", true},
        {"", "?", false},
        {"abcabd", "a*b*d", true},
        {"ba", "*a*b*", false},
    };
    for (const auto& [text, pattern, matches] : cases)
        EXPECT_EQ(archive_wildcard_match(text, pattern), matches) << text << " / " << pattern;
}

}  // namespace
