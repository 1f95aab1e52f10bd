// Small screen routines that the shell's children share. They draw and poll through the gate.
#pragma once

#include <string>
#include <string_view>

#include "common/gate/buttons.h"

// A green strip in the middle of the screen; nothing for a text of more than 35 characters.
void status_popup(std::string_view text);

// " 3/03/2004  1:05 PM" for a time of the DOS clock.
std::string exam_date_text(int64_t time);

void btn_draw_table_svc(const ButtonRecord* table);

// Changes a drawn button's label without drawing its bevel again.
void btn_face_redraw(const ButtonRecord& record);

// Shows a message until OK is pressed and puts the screen back. No button may be held when it is
// called. Under the keyboard hook, `key` has to be a KEYBIT_.
void btn_ok_message_box(std::string_view text, uint16_t key = KEY_ENTER);
