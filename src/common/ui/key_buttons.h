// Matching the BIOS's keys against a table of buttons, for the shell's input poll and for SETUP.
#pragma once

#include "common/gate/buttons.h"

constexpr int NO_RECORD = -1;

// Null when the table ends before that index, as it may when a button is held from another table.
const ButtonRecord* button_at(const ButtonRecord* table, int index);

// Lets go of the held record and returns its release event; EVT_NONE when there is none.
int release_button(const ButtonRecord* table, int& held_index);

// One event from the keys that are waiting. With `pass_text`, characters come as themselves.
int poll_bios_keys(const ButtonRecord* table, int& held_index, bool pass_text);
