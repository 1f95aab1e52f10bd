#include "exam/screens/patient_data_screen.h"

#include "common/gate/client.h"
#include "common/ui/character_keys.h"
#include "exam/jobs/import_data.h"
#include "exam/screens/keyboard_screen.h"
#include "exam/screens/screen_parts.h"
#include "exam/store/data_directory.h"
#include "platform/bios.h"

namespace {

constexpr const char* PATIENT_DATA_UNREAD = "Error reading patient data.";
// The exam's import is no longer its patient's by the rule, and has gone with the save.
constexpr const char* IMPORT_DROPPED = "Name or ID changed; import removed.";

constexpr int LAST_FIELD = PATIENT_FIELDS - 1;

struct PatientForm {
    const PatientFields& fields;
    FieldTexts values;
    bool on_disk = false;  // whether the values began as those of a whole report
    LineEditor editor{OSK_PATIENT_CELLS};
};

std::vector<ButtonRecord> patient_keyboard() {
    constexpr int KEYS_OFFSET_Y = 32;
    constexpr Rect NEXT = {520, 430, 639, 479};
    constexpr Rect BACK = {520, 370, 639, 419};
    return with_character_keys(
        {
            button("INSERT", {130, 430, 250, 479}, KEY_INS, OSK_KEY_INSERT),
            button("CAPS", {0, 430, 120, 479}, KEY_UNREACHABLE, OSK_KEY_CAPS),
            hidden_button("DELETE", {}, KEY_DEL, OSK_KEY_DELETE),
            button("EXIT", {390, 430, 510, 479}, KEY_ESC, EDIT_EXIT, PANEL_KEY_EXIT),
            button("NEXT", NEXT, KEY_ENTER, EDIT_NEXT, PANEL_KEY_CAP),
            button("NEXT", NEXT, KEY_PGDN, EDIT_NEXT, PANEL_KEY_NEXT),
            button(ARROW_LEFT, {0, 370, 120, 419}, KEY_BACKSPACE, OSK_KEY_BACKSPACE),
            hidden_button(ARROW_RIGHT, {}, KEY_RIGHT, OSK_KEY_RIGHT, PANEL_KEY_GAIN_UP),
            hidden_button(ARROW_LEFT, {}, KEY_LEFT, OSK_KEY_LEFT, PANEL_KEY_GAIN_DOWN),
            button("BACK", BACK, KEY_PGUP, EDIT_BACK, PANEL_KEY_BACK),
            touch_area("HOME", BACK, KEY_HOME, OSK_KEY_HOME),
            touch_area("END", BACK, KEY_END, OSK_KEY_END),
        },
        KEYS_OFFSET_Y);
}

// PATIENT_FIELDS when there is none.
int next_editable(const PatientFields& fields, int field) {
    while (field < PATIENT_FIELDS && !fields[field].editable) ++field;
    return field;
}

// Going back stops at the ID whether that is editable or not.
int previous_editable(const PatientFields& fields, int field) {
    while (field > FIELD_ID && !fields[field].editable) --field;
    return std::max<int>(field, FIELD_NAME);
}

int first_to_edit(const PatientFields& fields, int start) {
    const int ahead = next_editable(fields, start);
    const int behind = previous_editable(fields, LAST_FIELD);
    return ahead == PATIENT_FIELDS && fields[behind].editable ? behind : ahead;
}

// Some field has to be shown after a failed save, or the operator would have no EXIT.
int last_to_edit(const PatientFields& fields) {
    for (int field = LAST_FIELD; field >= FIELD_NAME; --field) {
        if (fields[field].editable) return field;
    }
    return LAST_FIELD;
}

EditEnding edit_field(PatientForm& form, int field) {
    std::vector<ButtonRecord> keyboard = patient_keyboard();
    show_buttons(keyboard, {EDIT_BACK}, field != FIELD_NAME);
    keyboard_screen_begin("Edit Patient Data", keyboard.data(), form.editor,
                          form.fields[field].label, form.values[field],
                          form.fields[field].max_length);
    const EditEnding ending = osk_patient_run(form.editor, keyboard.data());
    svc_wait_release_text(keyboard.data());
    form.values[field] = form.editor.value();
    return ending;
}

// False after EXIT.
bool edit_fields(PatientForm& form, int field) {
    while (field < PATIENT_FIELDS) {
        switch (edit_field(form, field)) {
        case EDIT_NEXT: field = next_editable(form.fields, field + 1); break;
        case EDIT_BACK: field = previous_editable(form.fields, field - 1); break;
        case EDIT_EXIT: return false;
        }
    }
    return true;
}

// Writing costs the report its page, so it is left alone when nothing has changed.
bool save(OpenExam& exam, const PatientForm& form) {
    const PatientBlock patient = patient_block(form.fields, form.values);
    if (form.on_disk && patient_stored_texts(patient) == patient_stored_texts(exam.header.patient))
        return true;
    const ImportSettled import = import_settle_for(exam_report_name(exam.number), patient);
    if (import == ImportSettled::failed) return false;
    if (import == ImportSettled::dropped) shown(IMPORT_DROPPED);
    return exam_save_patient(svc_setup_block(), exam, patient);
}

// Once the operator has been told that saving fails, EXIT leaves even if it fails again.
bool edit_and_save(OpenExam& exam, PatientForm& form, int start) {
    if (svc_setup_block().caps_lock == 0 && !caps_lock_on()) svc_toggle_caps();
    bool went_on = edit_fields(form, first_to_edit(form.fields, start));
    for (bool warned = false; !save(exam, form) && (went_on || !warned); warned = true) {
        shown("Error saving patient data.");
        went_on = edit_fields(form, last_to_edit(form.fields));
    }
    return went_on;
}

}  // namespace

bool patient_data_edit(OpenExam& exam, PatientField start) {
    const HeaderRead header = exam_read_header(svc_setup_block(), exam);
    if (header == HeaderRead::unreadable) {
        shown(PATIENT_DATA_UNREAD);
        return false;
    }
    PatientFields& fields = exam.protocol.fields;
    PatientForm form{fields, patient_values(fields, exam.header.patient),
                     header == HeaderRead::whole};
    if (!form.on_disk) {
        const std::optional<ImportedFields> imported = import_fields();
        if (imported && !imported->whole) {
            shown(PATIENT_DATA_UNREAD);
            return false;
        }
        patient_fields_prepare(fields, form.values, imported, std::nullopt);
    }
    return edit_and_save(exam, form, start);
}

bool patient_data_carry_over(OpenExam& exam, const CarryOverFields& carried) {
    PatientFields& fields = exam.protocol.fields;
    PatientForm form{fields, patient_values(fields, exam.header.patient)};

    // The operator may have typed another patient over the imported one.
    if (!import_loaded_is_patients(patient_block(fields, form.values)))
        svc_import_export(IMPX_CLEAR);
    const std::optional<ImportedFields> imported = import_fields();
    if (imported && !imported->whole) {
        shown(PATIENT_DATA_UNREAD);
        return false;
    }
    patient_fields_prepare(fields, form.values, imported, carried);
    edit_and_save(exam, form, FIELD_NAME);
    return true;
}
