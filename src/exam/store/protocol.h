// What the exam manager takes from a study protocol: its title, its pages and its field rules.
#pragma once

#include "common/records/study_file.h"
#include "exam/store/patient_fields.h"

// A test that is taken in this exam.
struct PageRow {
    int record_number = 0;
    StudyRecordType record_type{};
    std::string page_name;
    std::string value;  // what the page list shows of the result
};

struct ProtocolPages {
    std::string title;
    std::vector<PageRow> rows;
    PatientFields fields = patient_field_rules();
};

// None when the content is short or a checksum is wrong.
std::optional<ProtocolPages> study_parse(std::span<const uint8_t> content);

// None also when the file can't be read.
std::optional<ProtocolPages> study_load(int protocol_number);

// Only the header of the protocol file of this name, unchecked.
std::optional<StudyHeaderRecord> study_read_header(std::string_view file_name);
