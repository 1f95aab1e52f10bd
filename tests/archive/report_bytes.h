// Reports put together by hand, and the archive keeper's log.
#pragma once

#include "common/records/report_file.h"
#include "support/scratch_drive.h"

struct PlacedText {
    int16_t x;
    int16_t y;
    uint8_t attr;
    std::string text;
};

template <class Range>
void append(Bytes& bytes, const Range& more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
}

// Sets the magic and the header's text fields. `tail` is put right after the text pool.
inline Bytes report_bytes(ReportHeader header, const std::vector<PlacedText>& texts = {},
                          const Bytes& tail = {}) {
    header.magic = REPORT_MAGIC;
    header.text_index_offset = REPORT_HEADER_SIZE;
    header.text_count = texts.size();
    Bytes report;
    Bytes pool;
    append(report, bytes_of(header));
    for (const auto& [x, y, attr, text] : texts) {
        append(report, bytes_of(TextIndexEntry{x, y, attr, static_cast<uint16_t>(pool.size())}));
        append(pool, text + '\0');
    }
    append(report, pool);
    append(report, tail);
    return report;
}

// What has been logged since the last call.
inline std::string take_log(const ScratchDrive& drive) {
    const std::string path = "C:\\TEMP\\DBINDEX.LOG";
    if (!drive.exists(path)) return "";
    std::string log = drive.read_text(path);
    drive.remove(path);
    return log;
}
