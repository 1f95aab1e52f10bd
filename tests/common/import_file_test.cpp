// Whose patient data an import holds, as every part of the station asks it.

#include "common/records/import_file.h"

#include <gmock/gmock.h>

#include "support/scratch_drive.h"

namespace {

TEST(ImportRule, AnImportIsThePatientsWhileTheNameAndIDStillSayHeIsTheOne) {
    const struct {
        const char* imported_name;
        const char* imported_id;
        const char* name;
        const char* id;
        bool patients;
    } cases[] = {
        {"SMITH JOHN", "42", "SMITH JOHN", "42", true},
        {"SMITH JOHN", "42", "SMITH JOHN JR", "42", true},
        {"SMITH JOHN", "42", "SMITH JOHN JR", "43", false},
        {"SMITH JOHN", "42", "SMITH JOHN", "", false},
        {"SMITH JOHN", "42", "SMITH", "42", false},
        {"SMITH JOHN", "42", "DOE", "42", false},
        {"SMITH", "", "SMITH", "", true},
        {"SMITH", "", "SMITH", "7", true},
        {"SMITH", "", "SMITHSON", "", false},
        {"SMITH", "", "SMITH JANE", "", false},
        {"", "", "", "", false},
        {"", "42", "SMITH", "42", false},
    };
    for (const auto& [imported_name, imported_id, name, id, patients] : cases) {
        EXPECT_EQ(import_is_patients({imported_name, imported_id}, name, id), patients)
            << imported_name << '/' << imported_id << " for " << name << '/' << id;
    }
}

TEST(ImportRule, AFileGivesItsPatientOnlyWhenItsFirstThreeRecordsAreWhole) {
    const ScratchDrive drive;
    std::string records(3 * IMPORT_RECORD_SIZE, '\0');
    std::string("DOE").copy(&records[0], 3);
    std::string("7").copy(&records[IMPORT_RECORD_SIZE], 1);
    drive.write_text("C:\\IMPORT.DAT", records);
    const ImportHeadRead read = import_head_read("C:\\IMPORT.DAT");
    ASSERT_EQ(read.result, ImportRead::read);
    EXPECT_EQ(read.head.name.view(), "DOE");
    EXPECT_EQ(read.head.id.view(), "7");

    drive.write_text("C:\\IMPORT.DAT", records.substr(0, records.size() - 1));
    EXPECT_EQ(import_head_read("C:\\IMPORT.DAT").result, ImportRead::too_short);
    EXPECT_EQ(import_head_read("C:\\NONE.DAT").result, ImportRead::absent);
}

}  // namespace
