/*
 * Appends one line, ended with CR and LF, to dbindex.log in the temporary directory, creating the
 * file when it isn't found.
 */
#include "archive/archive_log.h"

#include "common/records/fields.h"
#include "common/records/paths.h"
#include "platform/files.h"

void archive_log_line(const std::string& text) {
    const std::string path = TEMP_DIR + "dbindex.log";
    File log = File::update(path);
    if (log.status() == FileStatus::not_found) log = File::create(path);
    log.seek(log.size());
    log.write(bytes_of_text(text + "\r\n"));
}
