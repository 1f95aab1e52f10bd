// A study protocol: a header, then one 300-byte record for each test and each element of the
// report. What the bytes of a record mean is in study_tests.h and study_layout.h.
#pragma once

#include "common/records/fields.h"

constexpr int STUDY_RECORD_SIZE = 300;
constexpr int STUDY_MAX_RECORDS = 200;

enum StudyRecordType : uint8_t {
    STUDY_REC_PAIR_VOLUME = 1,
    STUDY_REC_SOLO_CUFF = 2,
    STUDY_REC_TEXT = 3,
    STUDY_REC_GRAPHIC = 4,
    STUDY_REC_PAIR_PHOTO = 5,
    STUDY_REC_DOPPLER = 6,
    STUDY_REC_FORMULA = 7,
    STUDY_REC_SOLO_VOLUME = 8,
    STUDY_REC_SOLO_PHOTO = 9,
    STUDY_REC_NOTE = 10,
    STUDY_REC_PAIR_CUFF = 11,
    STUDY_REC_REFILL = 12,
    STUDY_REC_HEAT = 14,
    STUDY_REC_TIMER = 16,
    STUDY_REC_LINES = 20,
    STUDY_REC_PAGE_HEADER = 255,
};

struct StudyHeaderRecord {
    Unused<2> unused_0{};
    Text<30> study_title;
    U16 record_count;
    U16 format_zero;
    U16 record_size = STUDY_RECORD_SIZE;
    Unused<260> unused_38{};
    U16 checksum;
};
static_assert(sizeof(StudyHeaderRecord) == STUDY_RECORD_SIZE);

// In a two-site test the page name is one of these tags followed by the site label.
constexpr std::string_view SIDE_TAG_RIGHT = "RIGHT ";
constexpr std::string_view SIDE_TAG_LEFT = " LEFT ";

// How every record begins.
struct RecordFrame {
    StudyRecordType record_type{};
    uint8_t zero = 0;
    Text<30> page_name;

    std::string_view side_tag() const { return page_name.view().substr(0, SIDE_TAG_RIGHT.size()); }
    std::string_view site_label() const { return page_name.view().substr(side_tag().size()); }
};

// A record whose type is not looked at yet.
struct StudyRecord {
    RecordFrame frame;
    Unused<266> body{};
    U16 checksum;

    // The typed view; it is a copy.
    template <class View>
    View as() const {
        return std::bit_cast<View>(*this);
    }

    // Whether a study program takes it: it has a row on the page list, and a test file.
    bool is_test() const;

    // 0 for a test taken in this exam, else the record that the page takes its data from.
    int source_step() const;
};
static_assert(sizeof(StudyRecord) == STUDY_RECORD_SIZE);

bool study_type_is_pair(StudyRecordType type);

template <class Record>
requires(sizeof(Record) == STUDY_RECORD_SIZE) bool study_record_checksum_bad(const Record& record) {
    return sum_before_checksum(record) != record.checksum;
}

// "00000012.sty" for "12".
std::string study_file_name(std::string_view protocol_number);
