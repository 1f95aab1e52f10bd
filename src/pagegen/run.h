// Rebuilding an exam's report from its protocol and its tests.
#pragma once

#include "pagegen/page/elements.h"

// The exam manager has a message for each of these.
enum PagegenExit : uint8_t {
    PAGEGEN_DONE = 0,
    PAGEGEN_INTERNAL_ERROR = 1,
    PAGEGEN_NO_REPORT = 9,
    PAGEGEN_NO_PROTOCOL = 10,
    PAGEGEN_FILE_ERROR = 11,
};

// The report keeps its patient and its file's time. After a failure it is as it was.
PagegenExit pagegen_run(std::string_view data_dir, std::string_view exam_number,
                        const ImportReader& read_import);
