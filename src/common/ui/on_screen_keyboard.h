// The line editor as the shell's children use it.
#pragma once

#include "common/ui/line_editor.h"

enum OskKey : int16_t {
    OSK_KEY_RIGHT = 1010,
    OSK_KEY_LEFT = 1020,
    OSK_KEY_INSERT = 1030,
    OSK_KEY_CAPS = 1040,
    OSK_KEY_BACKSPACE = 1050,
    OSK_KEY_DELETE = 1060,
    OSK_KEY_CLEAR = 1070,
    OSK_KEY_HOME = 1080,
    OSK_KEY_END = 1090,
};

// For a test's output text, for patient data, and for the archive search.
constexpr CellStyle OSK_CELLS = {20, 35, 2, YELLOW};
constexpr CellStyle OSK_PATIENT_CELLS = {52, 68, 2, YELLOW};
constexpr CellStyle OSK_SEARCH_CELLS = {20, 29, 1, YELLOW};

// The keyboard with OK and CANCEL.
const ButtonRecord* osk_buttons();

// Edits over a table with OSK_KEY_ codes. The keyboard must not be hooked.
EditEnding edit_osk_run_line(LineEditor& editor, const ButtonRecord* table);

// The same with a backspace that repeats, and the CAPS indicator drawn afresh.
EditEnding osk_patient_run(LineEditor& editor, const ButtonRecord* table);
