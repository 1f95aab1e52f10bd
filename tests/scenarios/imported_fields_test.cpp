// The imported patient's fields of a new exam, when a record of IMPORT.DAT can't be read.

#include "platform/host/dos_names.h"
#include "scenarios/configured_station.h"

namespace {

// The hand study takes its ward from this record.
constexpr int WARD_RECORD = 4;
constexpr int READ_TRIES = 3;

// Once the new exam is made, its fields are read: first whether a patient is loaded, then each
// record in turn. The opens for one of them fail so many times.
FileFaultHook fail_reading_record(int record, int times) {
    return [=, made = false, opens = 0](FileOperation operation, std::string_view path) mutable {
        made = made || (operation == FileOperation::create && path.ends_with("\\0.1"));
        if (!made || operation != FileOperation::open || !dos_upper(path).ends_with("\\IMPORT.DAT"))
            return false;
        ++opens;
        return opens > record && opens <= record + times;
    };
}

// Import, Studies, Hand, Finger PPG of the right hand.
constexpr std::string_view NEW_EXAM = "wait 500; key i; wait 500; key enter; key 2; key 1; ";

TEST(ImportedFields, ARecordThatFailsToReadIsReadAgain) {
    ConfiguredStation station;
    station.file_fault = fail_reading_record(WARD_RECORD, READ_TRIES - 1);
    station.play(std::string(NEW_EXAM) +
                 "type J. Doe; key enter; wait 5000; key esc; wait 500; screenshot pages; "
                 "key esc; wait 500; key esc");
    EXPECT_TRUE(station.screen("pages").shows("Ward: " + IMPORTED[0].word + " 4"));
}

// Rather than let the exam go on without it: the operator is told, and imports the patient again.
TEST(ImportedFields, NoExamIsMadeWithoutARecordThatCantBeRead) {
    ConfiguredStation station;
    station.file_fault = fail_reading_record(WARD_RECORD, READ_TRIES);
    station.play(std::string(NEW_EXAM) +
                 "wait 500; screenshot error; key enter; wait 500; screenshot main; key esc");
    EXPECT_TRUE(station.screen("error").shows("Error reading patient data."));
    EXPECT_TRUE(station.screen("main").shows("Studies"));
    EXPECT_FALSE(station.exists("C:\\DATA\\1.PDF"));
}

}  // namespace
