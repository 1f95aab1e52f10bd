/*
 * Checks that the patient and the notes of an archived report reach the report and note files of a
 * new exam. One test runs ARCHKEEP in a station and compares whole files. The other calls the
 * carry-over directly and lets one file operation after another fail, until a run gets through
 * untouched.
 */
#include "archive/history.h"

#include <gmock/gmock.h>

#include "report_bytes.h"
#include "test_studies.h"

using testing::AnyOf;
using testing::ElementsAre;

namespace {

constexpr int EXAM = 17;
constexpr int FOLLOW_UP = 40;
const std::string ARCHIVED = "C:\\ARCHIVE\\1";
const std::string NEW_REPORT = "C:\\DATA\\17.PDF";

Bytes note_file(const std::string& protocol_name, const std::string& text) {
    Bytes file(TEST_DATA_SIZE);
    std::ranges::copy(protocol_name, file.begin());
    // The file is compared whole, so all bytes outside the name and the text are expected to be
    // zero.
    std::ranges::copy(text, file.begin() + 11879);
    return file;
}

TEST(History, PatientAndNotesArriveUnderAnotherProtocol) {
    Station station;
    write_studies(station);
    station.write(ARCHIVED, generated_report(station, EXERCISE_STUDY));

    // The same notes in another order and on other lines, and one that the old report lacks.
    ProtocolBuilder follow_up("Follow-up");
    const auto note = [](const char* label) {
        return NoteRecord{
            .place_x = 600, .place_y = 300, .note_label_attr = TEXT_BOLD, .note_label = label};
    };
    follow_up.add("Drugs", note("Drugs:   "));
    follow_up.add("Risks", note("Risks: "));
    follow_up.add("History", note("History: "));
    follow_up.add("Remark", NoteRecord{.place_x = 100, .note_text_attr = 2});
    follow_up.add_page_header(
        {.title_default = "Follow-up", .extra_label_1 = "Physician: ", .extra_label_2 = "Room: "});
    Bytes protocol = follow_up.bytes();
    // The page header comes after the four notes. Its title field is filled with 30 letters, and
    // the report is expected to hold 29, which leaves room for the NUL.
    std::fill_n(&protocol[5 * STUDY_RECORD_SIZE + 2], 30, 'T');  // a title without its NUL
    station.write(protocol_path(FOLLOW_UP), protocol);

    ReportHeader header{.patient = {.exam_date = " 1/05/2026  9:00 AM",
                                    .extra_field_2 = "Room: 4",
                                    .extra_field_3 = "Kept"}};
    station.write(NEW_REPORT, report_bytes(header, {{1, 2, 3, "The page stays"}}));

    EXPECT_EQ(
        station.run_resident({"ARCHKEEP", "archkeep", ARCHIVED, "17", "00000040.sty"}).exit_code,
        0);
    // The expected header is the new report's own with only these fields changed, so the date,
    // "Room: 4" and "Kept" must come through as they were.
    header.patient.title_line = std::string(29, 'T');
    header.patient.patient_name = "DOE, JANE";
    header.patient.patient_id = "4711";
    header.patient.extra_field_1 = "Physician: BROWN";
    EXPECT_EQ(station.read(NEW_REPORT), report_bytes(header, {{1, 2, 3, "The page stays"}}));
    // Notes are numbered in the order of the new protocol. "Drugs" is record 1 and has no text in
    // the old report, so there is no 1.17.
    EXPECT_THAT(directory_search("C:\\DATA\\*.17").names, ElementsAre("2.17", "3.17", "4.17"));
    EXPECT_EQ(station.read("C:\\DATA\\2.17"), note_file("00000040.sty", "Text6"));
    EXPECT_EQ(station.read("C:\\DATA\\3.17"), note_file("00000040.sty", "Text5"));
    EXPECT_EQ(station.read("C:\\DATA\\4.17"), note_file("00000040.sty", "Text7"));
}

TEST(History, AFailureAnywhereLeavesEachFileOldOrNew) {
    const ScratchDrive drive;
    write_studies(drive);
    drive.write(ARCHIVED,
                report_bytes({.patient = JANE_DOE}, {{100, 1, 2, std::string(200, 'n')}}));
    const Bytes old_note = note_file("00000300.sty", "Old");
    // The archived text is 200 letters long, and the note is expected to keep the first 130.
    const Bytes new_note = note_file("00000300.sty", std::string(130, 'n'));
    const std::string note_path = "C:\\DATA\\7.17";
    const SetupBlock setup = drive.setup();

    bool struck = true;
    // Round n lets the nth file operation fail. The loop ends with the first round in which no
    // fault struck, so every operation has had its turn.
    for (int n = 1; struck; ++n) {
        write_exam(drive, EXAM, EXERCISE_STUDY, {});
        drive.write(note_path, old_note);
        // Read before the fault is set, so that this read can't be the one that fails.
        const Bytes before = drive.read(NEW_REPORT);
        const FileFault fault(fail_nth_operation(n));
        const KeeperResult result = history_carry_over(setup, EXAM, ARCHIVED, "00000300.sty");
        struck = fault.struck();
        if (result == KEEPER_DONE) {
            EXPECT_EQ(drive.read_as<ReportHeader>(NEW_REPORT).patient.patient_id.str(), "4711")
                << n;
        } else {
            // A failed run must leave the report as it was, though the note may already be new.
            // What no round may leave is a note that is neither the old nor the new one.
            EXPECT_EQ(drive.read(NEW_REPORT), before) << n;
        }
        EXPECT_THAT(drive.read(note_path), AnyOf(old_note, new_note)) << n;
    }
    EXPECT_EQ(drive.read(note_path), new_note);
}

}  // namespace
