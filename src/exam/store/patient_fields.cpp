/*
 * Turns a protocol's page header into rules for the patient fields and moves their values between
 * a report and the operator. patient_fields_prepare fills a new report from the import, the
 * previous study or the defaults, and opens or closes each field as it goes. patient_block then
 * puts the labels in front of the values for storing, and patient_values takes them off again.
 * Texts and rules are matched by their PatientField index throughout.
 */
#include "exam/store/patient_fields.h"

namespace {

constexpr std::array EXTRA_FIELDS = {FIELD_EXTRA_1, FIELD_EXTRA_2, FIELD_EXTRA_3, FIELD_EXTRA_4};

// True when the record has settled the value. Otherwise the caller goes on to its next source,
// though an empty record may already have opened the field.
bool take_import(PatientFieldDescriptor& field, std::string& value, const std::string& record) {
    if (!field.from_import) return false;
    if (record.empty()) {
        field.editable = field.editable || field.stay_editable;
        return false;
    }
    // The limit covers the label too: a label of 9 characters in a field of 29 leaves 20 for the
    // value.
    value = record.substr(0, field.max_length - field.label.size());
    // Once filled, a field stays open only if it was open before and its rule lets it stay so.
    field.editable = field.editable && field.stay_editable;
    return true;
}

bool take_carried(const std::string& label, std::string& value, const CarryOverFields& carried) {
    const auto found = std::ranges::find(carried, label, &LabelledValue::label);
    // Fields without a label would otherwise all match one another. Of several equal labels the
    // first one found counts.
    if (label.empty() || found == carried.end()) return false;
    value = found->value;
    return true;
}

}  // namespace

PatientFields patient_field_rules() {
    return {{
        {0, 0, "     Name: ", 40, false, true, true},
        {0, 14, "     ID #: ", 40, false, true, true},
        {0, 28, "Exam Date: ", 32, false},
        {0, 42, "", 40, true},
        {41, 0, "", 29, true},
        {41, 14, "", 29, true},
        {41, 28, "", 29, true},
        {41, 42, "", 29, true},
    }};
}

PatientFields patient_field_rules(const PageHeaderRecord& page_header) {
    const uint8_t flags_a = page_header.form_flags_a;
    const uint8_t flags_b = page_header.form_flags_b;
    PatientFields fields = patient_field_rules();

    for (const PatientField identity : {FIELD_NAME, FIELD_ID}) {
        fields[identity].editable = (flags_a & FORM_NAME_AND_ID_EDITABLE) != 0;
        // As opposites, these make take_import close the field when a record fills it and open it
        // when there is none, whichever way the flag stands.
        fields[identity].stay_editable = !fields[identity].editable;
    }

    PatientFieldDescriptor& title = fields[FIELD_TITLE];
    // Set even when the header's text is empty, so an empty default still replaces the value
    // passed to patient_fields_prepare.
    title.default_text = page_header.title_default.str();
    title.editable = (flags_a & FORM_TITLE_EDITABLE) != 0;
    title.from_import = (flags_a & FORM_TITLE_FROM_IMPORT) != 0;
    title.stay_editable = (flags_a & FORM_TITLE_STAYS_EDITABLE) != 0;

    const std::array<LabelledValue, EXTRA_FIELDS.size()> extras = {{
        {page_header.extra_label_1.str(), page_header.extra_default_1.str()},
        {page_header.extra_label_2.str(), page_header.extra_default_2.str()},
        {page_header.extra_label_3.str(), page_header.extra_default_3.str()},
        {page_header.extra_label_4.str(), page_header.extra_default_4.str()},
    }};
    for (size_t i = 0; i < extras.size(); ++i) {
        PatientFieldDescriptor& extra = fields[EXTRA_FIELDS[i]];
        extra.label = extras[i].label;
        extra.default_text = extras[i].value;
        // The shift comes before the "&": extra field i has the bit i places above the first
        // one's, so the order of EXTRA_FIELDS has to follow the bits.
        extra.editable = (flags_a & FORM_EXTRA_1_EDITABLE << i) != 0;
        extra.from_import = (flags_b & FORM_EXTRA_1_FROM_IMPORT << i) != 0;
        extra.stay_editable = (flags_b & FORM_EXTRA_1_STAYS_EDITABLE << i) != 0;
    }
    return fields;
}

void patient_fields_unlock(PatientFields& fields) {
    for (PatientFieldDescriptor& field : fields) field.editable = true;
}

FieldTexts patient_stored_texts(const PatientBlock& patient) {
    // Listed in PatientField order, with the title between the first two extra fields, because the
    // result is indexed by it.
    return {patient.patient_name.str(),  patient.patient_id.str(),   patient.exam_date.str(),
            patient.extra_field_1.str(), patient.title_line.str(),   patient.extra_field_2.str(),
            patient.extra_field_3.str(), patient.extra_field_4.str()};
}

FieldTexts patient_values(const PatientFields& fields, const PatientBlock& patient) {
    FieldTexts values = patient_stored_texts(patient);
    for (int i = 0; i < PATIENT_FIELDS; ++i) {
        // The protocol's label may have been changed since the field was stored.
        if (fields[i].label_in_value && values[i].starts_with(fields[i].label))
            values[i].erase(0, fields[i].label.size());
    }
    return values;
}

PatientBlock patient_block(const PatientFields& fields, const FieldTexts& values) {
    const auto stored = [&](PatientField i) {
        // An empty value is stored without its label, so the stored field stays empty too.
        const bool labelled = fields[i].label_in_value && !values[i].empty();
        return labelled ? fields[i].label + values[i] : values[i];
    };
    // This follows the order of the patient block, title first, and not that of PatientField.
    return {stored(FIELD_TITLE),     stored(FIELD_NAME),    stored(FIELD_ID),
            stored(FIELD_EXAM_DATE), stored(FIELD_EXTRA_1), stored(FIELD_EXTRA_2),
            stored(FIELD_EXTRA_3),   stored(FIELD_EXTRA_4)};
}

CarryOverFields patient_carry_over(const PatientFields& fields, const PatientBlock& patient) {
    // The rules have to be those that the patient block was stored with: their labels are both cut
    // off here and used as the keys for the next study.
    const FieldTexts values = patient_values(fields, patient);
    CarryOverFields carried;
    for (const PatientField i : EXTRA_FIELDS) carried.push_back({fields[i].label, values[i]});
    return carried;
}

void patient_fields_prepare(PatientFields& fields, FieldTexts& values,
                            const std::optional<ImportedFields>& imported,
                            const std::optional<CarryOverFields>& carried) {
    // Cleared before the loop, since take_import would otherwise open the name and ID again when
    // the import has no record for them.
    if (carried) fields[FIELD_NAME].stay_editable = fields[FIELD_ID].stay_editable = false;
    for (int i = 0; i < PATIENT_FIELDS; ++i) {
        PatientFieldDescriptor& field = fields[i];
        // Closed before take_import runs, which may still open a field whose record is empty and
        // whose rule lets it stay editable.
        if (carried) field.editable = false;
        if (take_import(field, values[i], imported ? imported->records[i] : "")) continue;
        if (carried && take_carried(field.label, values[i], *carried)) continue;
        // Fields without a default, as in a protocol without a page header, keep the value that
        // came in.
        values[i] = field.default_text.value_or(values[i]);
    }
    // Done after the loop so that the import's own name and ID replace whatever the records or
    // defaults gave.
    if (imported) {
        values[FIELD_NAME] = imported->name;
        values[FIELD_ID] = imported->id;
    }
}
