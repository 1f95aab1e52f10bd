/*
 * Edits one line of text in a row of fixed-width cells on a blue screen. The line holds the prompt
 * and the value together, and `start` marks where the value begins. edit_begin sets up the text
 * and draws nothing; edit_run_line then draws the cursor and applies events until one of them ends
 * the edit. Every change redraws just the cells it touches and then the cursor, which keeps screen
 * and text in step.
 */
#include "common/ui/line_editor.h"

#include <algorithm>

#include "common/ui/drawing.h"
#include "platform/bios.h"

namespace {

constexpr Rect INSERT_INDICATOR = {8, 40, 55, 47};
constexpr Rect CAPS_INDICATOR = {80, 40, 111, 47};

int length(const LineEditor& editor) {
    return editor.line.size();
}

void fill_cell(const CellStyle& cells, int position, Color color) {
    // At text size 2 a cell is 16 pixels wide, so position 3 covers x 48 to 63.
    const int width = 8 * cells.text_size;
    gfx_setcolor(color);
    for (int y = cells.top; y <= cells.bottom; ++y)
        gfx_line(width * position, y, width * (position + 1) - 1, y);
}

void draw_character(const LineEditor& editor, int position, Color color) {
    // The cursor may stand just behind the text, where there is no character to draw.
    if (position >= length(editor)) return;
    const CellStyle& cells = editor.cells;
    draw_text({color, cells.text_size}, 8 * cells.text_size * position, cells.top,
              {&editor.line[position], 1});
}

void edit_draw_cursor(const LineEditor& editor) {
    fill_cell(editor.cells, editor.cursor, editor.cells.color);
    draw_character(editor, editor.cursor, BLUE);
}

void redraw_cells(const LineEditor& editor, int first, int last) {
    for (int position = first; position <= last; ++position) {
        fill_cell(editor.cells, position, BLUE);
        draw_character(editor, position, editor.cells.color);
    }
}

// On a full line the cursor stays on the last character.
void move_cursor(LineEditor& editor, int position) {
    // The old cell gets its normal colours back before the cursor leaves it; otherwise the block
    // would stay on the screen.
    redraw_cells(editor, editor.cursor, editor.cursor);
    // Keeps the cursor out of the prompt and within the text. With a prompt of 4 and a limit of 10
    // it ranges from 4 to at most 9.
    editor.cursor = std::max(editor.start, std::min({position, length(editor), editor.limit - 1}));
    edit_draw_cursor(editor);
}

void edit_cursor_right(LineEditor& editor) {
    move_cursor(editor, editor.cursor + 1);
}

void edit_delete_char(LineEditor& editor) {
    editor.line.erase(editor.cursor, 1);
    // The range includes the cell just behind the shortened text, which wipes the old last
    // character: "ABC" without its "A" redraws cells 0 to 2.
    redraw_cells(editor, editor.cursor, length(editor));
    edit_draw_cursor(editor);
}

void edit_put_char(LineEditor& editor, char character) {
    // At the end of the text there is nothing to overwrite, so a character is added even without
    // insert mode.
    const bool grows = editor.insert || editor.cursor == length(editor);
    // A full line refuses to grow, but overwriting still works there.
    if (grows && length(editor) >= editor.limit) return;
    editor.line.replace(editor.cursor, grows ? 0 : 1, 1, character);
    // An insertion shifts everything behind it, so the tail is redrawn up to its new end.
    redraw_cells(editor, editor.cursor, length(editor) - 1);
    edit_cursor_right(editor);
}

void backspace(LineEditor& editor) {
    // Stops at the value's first cell, so the prompt can't be deleted.
    if (editor.cursor <= editor.start) return;
    move_cursor(editor, editor.cursor - 1);
    edit_delete_char(editor);
}

void clear_value(LineEditor& editor) {
    editor.line.resize(editor.start);
    // Redraws up to the limit, since the text no longer tells how far the old value reached.
    redraw_cells(editor, editor.start, editor.limit - 1);
    move_cursor(editor, editor.start);
}

void show_indicator(bool on, Rect place, std::string_view text) {
    if (on) {
        draw_text({WHITE}, place.x1, place.y1, text);
    } else {
        draw_bar(BLUE, place);
    }
}

void apply(LineEditor& editor, int event, const EditKeys& keys, const EditInput& input) {
    // Printable characters are tested first, so an editing key whose code lies in this range would
    // be typed instead.
    if (event >= ' ' && event <= '~') {
        edit_put_char(editor, static_cast<char>(event));
    } else if (event == keys.right) {
        edit_cursor_right(editor);
    } else if (event == keys.left) {
        move_cursor(editor, editor.cursor - 1);
    } else if (event == keys.home) {
        move_cursor(editor, editor.start);
    } else if (event == keys.end) {
        move_cursor(editor, length(editor));
    } else if (event == keys.insert) {
        editor.insert = !editor.insert;
        edit_show_insert(editor);
    } else if (event == keys.caps) {
        // The indicator isn't touched here; edit_show_caps notices the new state on the next pass
        // of the loop.
        input.toggle_caps();
    } else if (event == keys.backspace ||
               (keys.backspace_repeats && event == held(keys.backspace))) {
        backspace(editor);
    } else if (event == keys.remove) {
        edit_delete_char(editor);
    } else if (event == keys.clear) {
        clear_value(editor);
    }
}

}  // namespace

void edit_begin(LineEditor& editor, std::string_view prompt, std::string_view value, int limit) {
    // The limit counts the prompt as well. A long value is cut: a prompt of 4 and a limit of 10
    // leave 6 characters.
    editor.line = (std::string(prompt) + std::string(value)).substr(0, limit);
    editor.limit = limit;
    // Insert mode isn't reset, so it carries over to the next line edited with the same editor.
    editor.start = editor.cursor = std::min<int>(prompt.size(), limit);
}

void edit_draw_line(const LineEditor& editor) {
    draw_text({editor.cells.color, editor.cells.text_size}, 0, editor.cells.top, editor.line);
}

void edit_erase_line(const LineEditor& editor) {
    for (int position = 0; position < editor.limit; ++position)
        fill_cell(editor.cells, position, BLUE);
}

void edit_show_insert(const LineEditor& editor) {
    show_indicator(editor.insert, INSERT_INDICATOR, "INSERT");
}

void edit_show_caps(LineEditor& editor) {
    // Runs before every poll, so it draws only when the state differs from the one last shown.
    if (editor.caps_shown == caps_lock_on()) return;
    editor.caps_shown = caps_lock_on();
    show_indicator(caps_lock_on(), CAPS_INDICATOR, "CAPS");
}

EditEnding edit_run_line(LineEditor& editor, const ButtonRecord* table, const EditKeys& keys,
                         const EditInput& input) {
    // Only the cursor is drawn here; the line itself comes from edit_draw_line.
    edit_draw_cursor(editor);
    while (true) {
        edit_show_caps(editor);
        const int event = input.poll_text(table);
        // The ending events are caught before apply, and their codes are the values of EditEnding.
        if (event == EDIT_NEXT || event == EDIT_EXIT || event == EDIT_BACK)
            return EditEnding(event);
        apply(editor, event, keys, input);
    }
}
