// The eight patient fields of a report: the rules that a protocol gives them, and their values.
#pragma once

#include <optional>
#include <vector>

#include "common/records/report_file.h"
#include "common/records/study_layout.h"

// In the order in which they are edited, which is also that of the import's records.
enum PatientField {
    FIELD_NAME,
    FIELD_ID,
    FIELD_EXAM_DATE,
    FIELD_EXTRA_1,
    FIELD_TITLE,
    FIELD_EXTRA_2,
    FIELD_EXTRA_3,
    FIELD_EXTRA_4,
    PATIENT_FIELDS,
};

struct PatientFieldDescriptor {
    int column = 0;  // on the page list
    int row = 0;
    std::string label;
    int max_length = 0;  // of label and value together
    bool label_in_value = false;
    bool editable = false;
    bool from_import = false;
    bool stay_editable = false;
    std::optional<std::string> default_text;
};

using PatientFields = std::array<PatientFieldDescriptor, PATIENT_FIELDS>;
using FieldTexts = std::array<std::string, PATIENT_FIELDS>;

// The rules of a protocol without a page header, and with one.
PatientFields patient_field_rules();
PatientFields patient_field_rules(const PageHeaderRecord& page_header);

void patient_fields_unlock(PatientFields& fields);

// The fields as a report holds them: an extra field begins with its label.
FieldTexts patient_stored_texts(const PatientBlock& patient);

// Between the stored fields and their bare values.
FieldTexts patient_values(const PatientFields& fields, const PatientBlock& patient);
PatientBlock patient_block(const PatientFields& fields, const FieldTexts& values);

struct ImportedFields {
    std::string name;
    std::string id;
    FieldTexts records;
    bool whole = true;  // false when one of the records is there but couldn't be read
};

// What a new study takes over from the one before: the extra fields, found by their labels.
struct LabelledValue {
    std::string label;
    std::string value;
};
using CarryOverFields = std::vector<LabelledValue>;

CarryOverFields patient_carry_over(const PatientFields& fields, const PatientBlock& patient);

// Fills a new report's values from the import, the study before and the defaults, and settles
// which of the fields the operator is asked for.
void patient_fields_prepare(PatientFields& fields, FieldTexts& values,
                            const std::optional<ImportedFields>& imported,
                            const std::optional<CarryOverFields>& carried);
