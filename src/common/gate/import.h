// The operations of SVC_IMPORT_EXPORT. Those from 1 to IMPORT_RECORDS read that record's text.
#pragma once

#include <array>
#include <cstdint>

#include "common/records/import_file.h"

constexpr int IMPORT_RECORDS = 63;

enum ImportOperation : int16_t {
    IMPX_NEXT_TEXT = -11,
    IMPX_RESTORE = -10,
    IMPX_GET_ID = -9,
    IMPX_GET_NAME = -8,
    IMPX_CLEAR = -7,
    IMPX_QUERY = -6,
    IMPX_RUN_CONTROL = -5,
    IMPX_LOAD = -4,
    IMPX_MATCH_NAME = -3,
    IMPX_SAVE_EXPORT = -2,
    IMPX_SAVE_IMPORT = -1,
};

// What an operation answers. One that gives a text answers its length instead, or one of those
// below IMPORT_DONE.
enum ImportResult : int16_t {
    IMPORT_DONE = 0,
    IMPORT_ABSENT = -1,
    IMPORT_FAULTY = -2,
    // Nothing is loaded, and the import directory may still hold another patient's files, or parts
    // of them: a restore, a clear or an import run couldn't remove them, or a restore couldn't put
    // the exam's own in their place.
    IMPORT_LEFT_OVER = -3,
    // A record that is there in the file, but couldn't be read, even when tried again.
    IMPORT_UNREADABLE = -4,
};

// Whether an operation that gives a text gave one, empty or not.
constexpr bool import_gave_text(int result) {
    return result >= IMPORT_DONE;
}

// What an operation that gives a text needs for it.
using ImportText = std::array<char, 81>;
