/*
 * Fills in and edits output_text, the result of a pressure test. An empty text means that no
 * output is set, and only then do output_show and output_void_if_deleted write one. The editor
 * replaces the text on EDIT_NEXT alone.
 */
#include "acquire/kit/study/pressure_output.h"

#include "common/gate/client.h"
#include "common/ui/drawing.h"
#include "common/ui/screen_kit.h"

namespace {

// Keeps the low nine bits, 0 to 511: a value of 0x278 gives 120.
constexpr int CUFF_BITS = 0x1FF;
constexpr int OUTPUT_LENGTH = sizeof(TestDataRecord::output_text) - 1;

void edit_osk_output_screen(LineEditor& editor, std::string_view title) {
    vga_set_color(WHITE_ON_BLUE);
    vga_clear_screen();
    draw_text(heading(YELLOW), SCREEN_WIDTH / 2, 0, title);
    draw_rule(WHITE, 18);
    draw_rule(WHITE, 37);
    draw_text({YELLOW, 2}, 0, 21, editor.line);
    btn_draw_table_svc(osk_buttons());
    edit_show_insert(editor);
    editor.caps_shown.reset();
    edit_show_caps(editor);
}

}  // namespace

void output_show(TestDataRecord& test, Place place) {
    // Comes first, or a deleted test would get the value at its cursor.
    output_void_if_deleted(test);
    if (test.output_text.empty())
        test.output_text = std::to_string(test.value_at(test.view_end) & CUFF_BITS);
    std::string cells = test.output_text.str();
    // Spaces fill the full width, so a short text covers a longer one shown before.
    cells.resize(OUTPUT_LENGTH, ' ');
    vga_draw_text_double(WHITE_ON_BLUE, place, cells);
}

void output_void_if_deleted(TestDataRecord& test) {
    if (test.deleted() && test.output_text.empty()) test.output_text = "***";
}

void edit_osk_set_output(LineEditor& editor, std::string_view title, TestDataRecord& test) {
    svc_keyboard_unhook();
    edit_begin(editor, "", test.output_text.str(), OUTPUT_LENGTH);
    edit_osk_output_screen(editor, title);
    if (edit_osk_run_line(editor, osk_buttons()) == EDIT_NEXT) test.output_text = editor.value();
    svc_wait_release_text(osk_buttons());
    svc_keyboard_hook();
}
