// Whose patient data an import holds, as every part of the station asks it.

#include "common/records/import_file.h"

#include <gmock/gmock.h>

#include "support/file_fault.h"
#include "support/scratch_drive.h"

namespace {

// What the cases pin down: with an imported ID, the ID must be equal and the name may go on after
// the imported one, so SMITH JOHN/42 still holds for SMITH JOHN JR/42 but not for SMITH/42.
// Without one, the name must be the same to the letter, while the patient may have gained an ID
// since. An import without a name is nobody's, even when the ID agrees.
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
    // The name is at the start of the first record and the ID at the start of the second, and the
    // NULs around them end both texts. The third record is only there to be counted.
    std::string records(3 * IMPORT_RECORD_SIZE, '\0');
    std::string("DOE").copy(&records[0], 3);
    std::string("7").copy(&records[IMPORT_RECORD_SIZE], 1);
    drive.write_text("C:\\IMPORT.DAT", records);
    const ImportHeadRead read = import_head_read("C:\\IMPORT.DAT");
    ASSERT_EQ(read.result, ImportRead::read);
    EXPECT_EQ(read.head.name.view(), "DOE");
    EXPECT_EQ(read.head.id.view(), "7");

    // One byte short of three records is enough to refuse the file, though the name and the ID are
    // still in it.
    drive.write_text("C:\\IMPORT.DAT", records.substr(0, records.size() - 1));
    EXPECT_EQ(import_head_read("C:\\IMPORT.DAT").result, ImportRead::too_short);
    EXPECT_EQ(import_head_read("C:\\NONE.DAT").result, ImportRead::absent);
}

// Exam 12's copy, of DOE/7 unless the case says otherwise, judged for DOE/7.
TEST(ImportRule, AnExamsCopyIsThePatientsOnlyWhileItsImportIsWholeAndTheirs) {
    // Bits, so that a case can ask for either file by itself or for both.
    enum Files : uint8_t { NONE, IMPORT = 1, ORDER = 2, BOTH = IMPORT | ORDER };
    const struct {
        const char* what;
        Files files;
        std::string_view imported_name;
        size_t import_size;
        // Empty in a case where nothing fails: an empty optional equals no operation.
        std::optional<FileOperation> failing;
        CopyVerdict verdict;
    } cases[] = {
        {"neither file", NONE, "DOE", 0, {}, CopyVerdict::none},
        {"the patient's", BOTH, "DOE", 3, {}, CopyVerdict::patients},
        {"the patient's without order", IMPORT, "DOE", 3, {}, CopyVerdict::patients},
        {"another patient's", BOTH, "ROE", 3, {}, CopyVerdict::foreign},
        {"an order alone", ORDER, "DOE", 0, {}, CopyVerdict::foreign},
        {"too short", BOTH, "DOE", 2, {}, CopyVerdict::too_short},
        {"unread", BOTH, "DOE", 3, FileOperation::read, CopyVerdict::unread},
        {"unopened", BOTH, "DOE", 3, FileOperation::open, CopyVerdict::unread},
        {"an order alone unopened", ORDER, "DOE", 0, FileOperation::open, CopyVerdict::unread},
    };
    const ImportCopy copy = import_copy_of("C:\\DATA\\", "12");
    EXPECT_EQ(copy.import, "C:\\DATA\\12.imp");
    EXPECT_EQ(copy.order, "C:\\DATA\\12.exp");
    for (const auto& [what, files, imported_name, import_size, failing, verdict] : cases) {
        const ScratchDrive drive;
        drive.make_directory("C:\\DATA");
        if ((files & IMPORT) != 0) {
            // Two records hold the name and the ID in full, and still the verdict is too_short.
            std::string records(import_size * IMPORT_RECORD_SIZE, '\0');
            imported_name.copy(records.data(), imported_name.size());
            std::string("7").copy(&records[IMPORT_RECORD_SIZE], 1);
            drive.write_text(copy.import, records);
        }
        if ((files & ORDER) != 0) drive.write_text(copy.order, "order");
        // Made after the files are written, so that only the verdict meets it, and limited to exam
        // 12's own files.
        const FileFault fault([failing](FileOperation operation, std::string_view path) {
            return operation == failing && path.find("\\12.") != std::string_view::npos;
        });
        EXPECT_EQ(import_copy_verdict(copy, "DOE", "7"), verdict) << what;
    }
}

}  // namespace
