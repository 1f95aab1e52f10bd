/*
 * Draws a full typing screen around an editor whose cells are already placed, since everything is
 * measured from their top. The screen is cleared first, and the editor gets its line last.
 */
#include "exam/screens/keyboard_screen.h"

#include <algorithm>

#include "common/ui/drawing.h"
#include "common/ui/screen_kit.h"
#include "exam/screens/screen_parts.h"

namespace {

// From the top of the edit line.
constexpr int TITLE_OFFSET = -20;
constexpr int UPPER_RULE_OFFSET = -2;
// With cells at 100, the title is at 80 and the rules are at 98 and 118.
constexpr int LOWER_RULE_OFFSET = 18;

}  // namespace

void keyboard_screen_begin(std::string_view title, const ButtonRecord* keyboard, LineEditor& editor,
                           std::string_view prompt, std::string_view value, int limit) {
    const int top = editor.cells.top;
    clear_to_blue();
    draw_text(heading(YELLOW), SCREEN_WIDTH / 2, top + TITLE_OFFSET, title);
    draw_rule(WHITE, top + UPPER_RULE_OFFSET);
    draw_rule(WHITE, top + LOWER_RULE_OFFSET);
    btn_draw_table_svc(keyboard);
    edit_show_insert(editor);
    editor.caps_shown.reset();

    edit_begin(editor, prompt, value, limit);
    // This must follow edit_begin, which sets up the line. With a limit of 10, a line of 4 puts
    // the cursor at 4 and a full line of 10 at 9, but never before the editor's start.
    editor.cursor = std::max(editor.start, std::min<int>(editor.line.size(), limit - 1));
    edit_draw_line(editor);
}
