/*
 * Draws the open exam's page list and supplies the buttons that go with it. Patient fields take
 * the top, the rows fill the left side under their heading, and the buttons stand to the right.
 * The drawn rows are returned for polling, and the button codes are the values of the choice enum,
 * so a polled code can be cast straight back to a choice.
 */
#include "exam/screens/page_list_view.h"

#include "common/gate/client.h"
#include "common/ui/drawing.h"
#include "common/ui/screen_kit.h"
#include "common/ui/text_8x14.h"
#include "exam/screens/screen_parts.h"

namespace {

constexpr int FIELDS_RULE_Y = 56;
constexpr int HEADING_RULE_Y = 71;
// A row is 5 + 1 + 29 = 35 characters; at 8 pixels each that is 280, just where the edge line
// stands.
constexpr int LIST_EDGE_X = 280;

std::string page_row_text(const PageRow& row) {
    // The widths pad but don't cut, so a longer value or name would push the row past the edge.
    return text_printf("%-5s\263%-29s", row.value.c_str(), row.page_name.c_str());
}

// Twenty-seven lines of 14 pixels from 86 end at 463, matching the scroll area given to the
// buttons.
const ListLayout LAYOUT = {86, 27, page_row_text({})};

ButtonRecord choice(const char* label, Rect box, uint16_t key, PageListChoice code,
                    uint8_t panel_key = PANEL_KEY_NONE) {
    return button(label, box, key, static_cast<int16_t>(code), panel_key);
}

void draw_patient_fields(const OpenExam& exam) {
    const FieldTexts texts = patient_stored_texts(exam.header.patient);
    for (int i = 0; i < PATIENT_FIELDS; ++i) {
        const PatientFieldDescriptor& field = exam.protocol.fields[i];
        // An empty field gets no label, and a text that already contains its label doesn't get it
        // twice.
        const bool needs_label = !field.label_in_value && !texts[i].empty();
        txt_draw_string(needs_label ? field.label + texts[i] : texts[i], field.row, field.column);
    }
}

}  // namespace

const ButtonRecord* page_list_buttons() {
    using enum PageListChoice;
    // Both statics are made once, on the first call, so the export label stays as the setup had it
    // then. The string comes first because the button is built from its characters, and it is
    // static so that they last as long as the buttons.
    static const std::string export_label = svc_setup_block().export_button.str();
    static const std::vector<ButtonRecord> buttons = with_list_buttons(
        {
            choice("Back", {290, 180, 410, 230}, KEY_PGUP, back, PANEL_KEY_BACK),
            choice("Main Menu", {450, 70, 639, 120}, KEY_ESC, main_menu, PANEL_KEY_EXIT),
            choice("New study", {450, 130, 639, 180}, 'n', new_study, PANEL_KEY_STUDIES),
            choice("Pat. Info", {450, 190, 639, 240}, KEY_PGDN, patient_info, PANEL_KEY_NEXT),
            choice("Print", {450, 430, 639, 479}, 'p', print, PANEL_KEY_CAP),
            choice(export_label.c_str(), {450, 250, 639, 300}, 'e', export_report),
            choice("Strip", {290, 240, 410, 290}, 's', strip),
            choice("Archive", {450, 310, 639, 360}, 'a', archive),
            choice("View", {450, 370, 639, 420}, 'v', view, PANEL_KEY_PROBE),
        },
        {325, 120, 375, 170}, {325, 300, 375, 350}, {0, 86, LIST_EDGE_X, 463});
    return buttons.data();
}

ScrollList page_list_draw(OpenExam& exam) {
    clear_to_blue();
    draw_patient_fields(exam);
    // "DATA" and a space fill five characters, which puts the separator above the one in the rows.
    // The text takes 57 to 70, between the rules at 56 and 71.
    txt_draw_string("DATA \263 LOCATION", FIELDS_RULE_Y + 1, 0);
    draw_rule(WHITE, FIELDS_RULE_Y);
    gfx_line(0, HEADING_RULE_Y, LIST_EDGE_X, HEADING_RULE_Y);
    gfx_line(LIST_EDGE_X, FIELDS_RULE_Y, LIST_EDGE_X, SCREEN_HEIGHT - 1);
    btn_draw_table_svc(page_list_buttons());

    ScrollList rows{LAYOUT, {}, exam.page};
    for (const PageRow& row : exam.protocol.rows) rows.lines.push_back(page_row_text(row));
    scroll_list_draw(rows);
    return rows;
}
