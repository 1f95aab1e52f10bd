// The one-line editor behind System Data and every on-screen keyboard.
#pragma once

#include <optional>
#include <string>

#include "common/gate/buttons.h"
#include "platform/vga.h"

// How the line looks. The background is always blue.
struct CellStyle {
    int top;
    int bottom;
    int text_size;  // a cell is 8 pixels wide for each
    Color color;
};

// The event codes of a table's editing keys; 0 for one that it doesn't have.
struct EditKeys {
    int right, left, insert, caps, backspace, remove, clear, home = 0, end = 0;
    bool backspace_repeats = false;
};

// Where the editor's input comes from.
struct EditInput {
    int (*poll_text)(const ButtonRecord* table);
    void (*toggle_caps)();
};

// The events that end an edit: NEXT or OK, EXIT or CANCEL, and BACK.
enum EditEnding : int16_t { EDIT_NEXT = 0, EDIT_EXIT = 1, EDIT_BACK = 3 };

struct LineEditor {
    CellStyle cells;
    std::string line;  // the prompt, then the value
    int start = 0;     // where the value starts
    int limit = 0;     // of the whole line
    int cursor = 0;
    bool insert = false;
    std::optional<bool> caps_shown;  // none: the indicator has to be drawn

    std::string value() const { return line.substr(start); }
};

// Takes a new line, cut to `limit`, with the cursor on the value's first character. Draws nothing.
void edit_begin(LineEditor& editor, std::string_view prompt, std::string_view value, int limit);

// Draws the characters over what is there, and wipes every cell up to the limit.
void edit_draw_line(const LineEditor& editor);
void edit_erase_line(const LineEditor& editor);

// The INSERT and CAPS indicators under the line.
void edit_show_insert(const LineEditor& editor);
void edit_show_caps(LineEditor& editor);

// Edits until the operator ends it. The button may still be held.
EditEnding edit_run_line(LineEditor& editor, const ButtonRecord* table, const EditKeys& keys,
                         const EditInput& input);
