/*
 * Converts a setup record to editable text and back. Each entry carries a span over the bytes of
 * its field, so the way back needs only the form and writes straight into the record that the form
 * was made from. That record must therefore stay in place for as long as the form is used. The
 * entry's kind decides how the bytes are written.
 */
#include "common/ui/system_data_form.h"

#include "common/text/text.h"

namespace {

using Kind = FormEntry::Kind;

constexpr int NUMBER_CHARACTERS = 8;

template <size_t Width>
FormEntry text(std::string_view prompt, Text<Width>& field) {
    // Writes to the record itself: the last byte becomes NUL before str() reads the field, which
    // is also why the operator gets one character less than the field's width.
    field.chars.back() = '\0';
    return {prompt, bytes_of(field), Kind::text, Width - 1, field.str()};
}

// The value goes through std::to_string, so a byte holding 7 is shown as "7" and not as the
// character with that code.
template <class Byte>
FormEntry decimal(std::string_view prompt, Byte& field, int most_characters = NUMBER_CHARACTERS) {
    return {prompt, bytes_of(field), Kind::decimal, most_characters, std::to_string(field)};
}

template <class Number>
FormEntry hexadecimal(std::string_view prompt, Number& field) {
    // The braces let the compiler reject a field type whose values might not fit an int, which is
    // what %x is given here. A port of 0x3F8 appears as "3f8", without a prefix.
    return {prompt, bytes_of(field), Kind::hexadecimal, NUMBER_CHARACTERS,
            text_printf("%x", int{field})};
}

void store_text(const FormEntry& entry) {
    // One byte is held back for the NUL: a field of 4 bytes takes at most 3 characters. Bytes
    // after the NUL keep what they held, so a shorter text doesn't clear the rest of the field.
    const size_t length = std::min(entry.value.size(), entry.field.size() - 1);
    std::copy_n(entry.value.begin(), length, entry.field.begin());
    entry.field[length] = 0;
}

// Only the low bits, as many as the field has.
void store_number(const FormEntry& entry, int radix) {
    uint32_t number = leading_number(entry.value, radix);
    // Stores the low byte first, the order in which the processor keeps its integers. 0x3F8 in two
    // bytes becomes F8 03, and a decimal 300 in a single byte leaves 300 - 256 = 44. The span is
    // writable although the entry is const.
    for (uint8_t& byte : entry.field) {
        byte = number & 0xFF;
        number >>= 8;
    }
}

}  // namespace

std::vector<FormEntry> sysdata_fields_to_text(SetupBlock& setup) {
    // Has to come before the entries are made, since they copy the field's text. The default lands
    // in the record at once, before anything is edited.
    if (setup.data_entry.empty()) setup.data_entry = "1";
    // The order here is the order in which the screen steps through the lines. Moving an entry is
    // harmless to the record, because each one finds its field by its span and not by its
    // position.
    return {
        decimal("Printout in (0-Color  1-Mono): ", setup.printout_in),
        decimal("View Printout (0-Color  1-Mono): ", setup.view_printout),
        text("Print Control: ", setup.print_control),
        text("Data Entry (1=small, 2=large, 3=touch: ", setup.data_entry),
        decimal("Caps Lock (0-Always set  1-Leave Alone): ", setup.caps_lock),
        decimal("Start Menu (0=P,1=CP,2=EXIT,3=WINDOWS,4-SHUTDOWN: ", setup.start_menu, 1),
        hexadecimal("Touch Port: ", setup.touch_port),
        decimal("Touch IRQ: ", setup.touch_irq, 9),
        decimal("Touch Type (0=DYNAPRO 1=ELOTOUCH): ", setup.touch_type),
        decimal("DIO type (0=port 1=LPT 2=SUSI): ", setup.dio_type, 1),
        hexadecimal("DIO OUT Port: ", setup.dio_out_port),
        hexadecimal("DIO IN Port: ", setup.dio_in_port),
        hexadecimal("Vascular Port: ", setup.vascular_port),
        decimal("Vascular IRQ: ", setup.vascular_irq),
        decimal("IR Remote Enabled (1-Yes, 0-No): ", setup.ir_remote_enabled),
        hexadecimal("IR Remote Port: ", setup.ir_remote_port),
        decimal("IR Remote IRQ: ", setup.ir_remote_irq),
        decimal("AUTO cuff select (1-Yes, 0-No): ", setup.auto_cuff_select),
        text("Initial Run: ", setup.initial_run),
        text("Shut Down Run: ", setup.shut_down_run),
        decimal("Vascular Module Present (1-Yes, 0-No): ", setup.vascular_module_present, 1),
        decimal("Spectral Module Present (1-Yes, 0-No): ", setup.spectral_module_present, 1),
        decimal("Spectral Mute Switch (1-Active, 0-No): ", setup.spectral_mute_switch, 1),
        text("Button Color (0-Normal): ", setup.button_color),
        text("Archive Path 1: ", setup.archive_path_1),
        text("Archive Ext. 1: ", setup.archive_ext_1),
        text("Archive Path 2: ", setup.archive_path_2),
        text("Archive Ext. 2: ", setup.archive_ext_2),
        text("Export Button: ", setup.export_button),
        text("Exp. Control 1: ", setup.exp_control_1),
        text("Export Path 1: ", setup.export_path_1),
        decimal("Export Code 1: ", setup.export_code_1, 6),
        text("Export Name 1: ", setup.export_name_1),
        text("Exp. Control 2: ", setup.exp_control_2),
        text("Export Path 2: ", setup.export_path_2),
        decimal("Export Code 2: ", setup.export_code_2, 6),
        text("Export Name 2: ", setup.export_name_2),
        text("Import Control: ", setup.patient_import_control),
        text("Import Path: ", setup.patient_import_path),
        decimal("Import Code: ", setup.patient_import_code),
        text("Import Button: ", setup.patient_import_button),
        text("Import Text: ", setup.patient_import_text),
        decimal("Inflate Delay: ", setup.inflate_delay),
        decimal("Deflate Delay: ", setup.deflate_delay),
        hexadecimal("Right BP Offset: ", setup.right_bp_offset),
        hexadecimal("Right BP Span: ", setup.right_bp_span),
        hexadecimal("Left BP Offset: ", setup.left_bp_offset),
        hexadecimal("Left BP Span: ", setup.left_bp_span),
    };
}

void sysdata_text_to_fields(const std::vector<FormEntry>& form) {
    for (const FormEntry& entry : form) {
        if (entry.kind == Kind::text) {
            store_text(entry);
        } else {
            // The radix has to match the one used for display: "10" is stored as 16 in a
            // hexadecimal entry and as 10 in a decimal one.
            store_number(entry, entry.kind == Kind::hexadecimal ? 16 : 10);
        }
    }
}
