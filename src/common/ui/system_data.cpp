/*
 * Walks the operator through the setup record as a list of text lines, one editor and one button
 * table serving them all. The record is first turned into form entries, each line is then edited
 * in its entry, and the texts go back into the record in one pass after EXIT. Until that pass the
 * edits exist only in the form.
 */
#include "common/ui/system_data.h"

#include "common/ui/button_drawing.h"
#include "common/ui/character_keys.h"
#include "common/ui/drawing.h"
#include "common/ui/system_data_form.h"
#include "common/ui/text_8x14.h"

namespace {

// These share one number space with the endings 0, 1 and 3 and with the character keys of the same
// table, so a new code must not collide with either.
enum : int16_t {
    EDIT_KEY_RIGHT = 1000,
    EDIT_KEY_LEFT = 1010,
    EDIT_KEY_INSERT = 1040,
    EDIT_KEY_CAPS = 1050,
    EDIT_KEY_BACKSPACE = 1060,
    EDIT_KEY_DELETE = 1070,
    EDIT_KEY_CLEAR = 1080,
};

constexpr EditKeys KEYS = {EDIT_KEY_RIGHT,     EDIT_KEY_LEFT,   EDIT_KEY_INSERT, EDIT_KEY_CAPS,
                           EDIT_KEY_BACKSPACE, EDIT_KEY_DELETE, EDIT_KEY_CLEAR};
constexpr CellStyle CELLS = {20, 29, 1, WHITE};

// NEXT stands twice on the same rectangle because a record holds one keyboard key and one panel
// key: Enter and Page Down both move on.
std::vector<ButtonRecord> sysdata_buttons() {
    return with_character_keys({
        button("INSERT", {0, 430, 119, 479}, KEY_INS, EDIT_KEY_INSERT),
        button("CAPS", {130, 430, 249, 479}, KEY_UNREACHABLE, EDIT_KEY_CAPS),
        button("DELETE", {260, 430, 379, 479}, KEY_DEL, EDIT_KEY_DELETE),
        button("EXIT", {390, 430, 509, 479}, KEY_ESC, EDIT_EXIT, PANEL_KEY_EXIT),
        button("NEXT", {520, 430, 639, 479}, KEY_ENTER, EDIT_NEXT, PANEL_KEY_CAP),
        button("NEXT", {520, 430, 639, 479}, KEY_PGDN, EDIT_NEXT, PANEL_KEY_NEXT),
        button(ARROW_LEFT, {0, 370, 119, 419}, KEY_LEFT, EDIT_KEY_LEFT, PANEL_KEY_GAIN_UP),
        button(ARROW_RIGHT, {130, 370, 249, 419}, KEY_RIGHT, EDIT_KEY_RIGHT, PANEL_KEY_GAIN_DOWN),
        button(ARROW_LEFT "BACK", {260, 370, 379, 419}, KEY_BACKSPACE, EDIT_KEY_BACKSPACE),
        button("CLEAR", {390, 370, 509, 419}, KEY_UNREACHABLE, EDIT_KEY_CLEAR),
        button("BACK", {520, 370, 639, 419}, KEY_PGUP, EDIT_BACK, PANEL_KEY_BACK),
    });
}

void sysdata_draw_screen(LineEditor& editor, const ButtonRecord* table) {
    txt_set_colors(WHITE_ON_BLUE);
    txt_clear_screen();
    draw_text(heading(WHITE), SCREEN_WIDTH / 2, 0, "Edit System Data");
    draw_rule(WHITE, 18);
    draw_rule(WHITE, 38);
    btn_draw_table(table);
    edit_show_insert(editor);
    edit_show_caps(editor);
}

}  // namespace

void sysdata_edit(SetupBlock& setup, const EditInput& input,
                  void (*wait_release)(const ButtonRecord*)) {
    std::vector<FormEntry> form = sysdata_fields_to_text(setup);
    const std::vector<ButtonRecord> table = sysdata_buttons();
    LineEditor editor{CELLS};
    sysdata_draw_screen(editor, table.data());

    for (size_t index = 0;;) {
        FormEntry& entry = form[index];
        // The limit covers prompt and value together: "Touch IRQ: " has 11 characters and its
        // value at most 9, so the line ends at 20.
        edit_begin(editor, entry.prompt, entry.value, entry.prompt.size() + entry.most_characters);
        edit_draw_line(editor);
        const EditEnding ending = edit_run_line(editor, table.data(), KEYS, input);
        wait_release(table.data());
        // Taken over before the ending is looked at, so the line being edited when EXIT is pressed
        // is kept too.
        entry.value = editor.value();
        if (ending == EDIT_EXIT) break;
        // NEXT on the last entry and BACK on the first leave the index alone, and the same line is
        // opened again.
        if (ending == EDIT_NEXT && index + 1 < form.size()) ++index;
        if (ending == EDIT_BACK && index > 0) --index;
        // Has to run before edit_begin sets the next entry's limit, or the tail of a longer line
        // would stay on the screen.
        edit_erase_line(editor);
    }
    sysdata_text_to_fields(form);
}
