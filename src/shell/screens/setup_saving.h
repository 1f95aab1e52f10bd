// The saves of the setup record that the operator asks for: System Data's EXIT, the Video setup's
// EXIT and a calibration's SAVE. Each returns to a menu, which tells a save that failed.
#pragma once

// Saves the shell's record; a failure is left for the next menu drawn.
void setup_save_asked();

// Shows a failed save's message over the menu just drawn, and waits for its OK; true when it
// did, and the menu is to be drawn again.
bool setup_save_failure_shown();
