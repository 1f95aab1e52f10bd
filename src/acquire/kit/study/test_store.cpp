/*
 * Loads, saves and deletes the test file of one record, with the path worked out in one place from
 * the record number and the run's exam, so that all three calls reach the same file.
 */
#include "acquire/kit/study/test_store.h"

#include "common/gate/client.h"
#include "common/ui/screen_kit.h"

namespace {

std::string path_of(const StudyRun& run, int record) {
    return test_data_path(svc_setup_block(), record, run.exam);
}

}  // namespace

TestLoad test_file_load(const StudyRun& run, int record, TestDataRecord& test) {
    return test_data_load(path_of(run, record), run.file_name, test);
}

bool test_file_save(const StudyRun& run, int record, const TestDataRecord& test) {
    if (file_replace(path_of(run, record), bytes_of(test)) == FileStatus::ok) return true;
    btn_ok_message_box("Error saving test.", KEYBIT_SPACE);
    return false;
}

void test_file_delete(const StudyRun& run, int record) {
    file_remove(path_of(run, record));
}
