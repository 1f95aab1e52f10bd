// The bevelled button, as STATION and SETUP draw it. Children ask the shell: svc_draw_button.
#pragma once

#include "common/gate/buttons.h"

// Both draw only a record of kind BTN_KIND_BUTTON.
void btn_draw(const ButtonRecord& record);
void btn_draw_pressed(const ButtonRecord& record);

void btn_draw_table(const ButtonRecord* table);
