/*
 * Opens protocols by bare name, caps their listed record count and checks sizes.
 */
#include "common/records/study_reader.h"

#include <algorithm>

File study_open(std::string_view file_name, const std::string& directory) {
    return is_bare_file_name(file_name) ? File::open(directory + std::string(file_name)) : File();
}

int study_listed_records(const StudyHeaderRecord& header) {
    return std::min<int>(header.record_count, STUDY_MAX_RECORDS);
}

bool study_holds(uint64_t size, int records) {
    // Only whole records count: 899 bytes hold two, not three.
    return records <= 0 || size / STUDY_RECORD_SIZE >= uint64_t(records);
}
