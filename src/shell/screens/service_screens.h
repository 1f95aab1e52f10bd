// Two screens of the Diagnostics menu.
#pragma once

// Shows each key of the front panel pressed while it is held.
void keypad_test();

void about_screen();
