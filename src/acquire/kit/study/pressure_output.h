// The result of a pressure test: the cuff pressure at the cursor, or a text typed in its place.
#pragma once

#include "acquire/kit/study/buttons.h"
#include "acquire/kit/study/trace.h"
#include "common/ui/on_screen_keyboard.h"

constexpr ButtonRecord set_output_button(int16_t code) {
    return button("Set Output", {400, 250, 639, 299}, KEYBIT_F9, code, PANEL_KEY_INV);
}

// Gives a test without an output the pressure at its cursor, and shows the output.
void output_show(TestDataRecord& test, Place place);

// A deleted test has no pressure to give. Without an output the report would take one all the same.
void output_void_if_deleted(TestDataRecord& test);

// The Set Output screen. It lets go of the keyboard hook while it is open.
void edit_osk_set_output(LineEditor& editor, std::string_view title, TestDataRecord& test);
