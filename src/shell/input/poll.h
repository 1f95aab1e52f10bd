// The input poll at the heart of every screen, the children's too. It also keeps the spooler, the
// seconds counter and the beep going.
#pragma once

#include "common/gate/buttons.h"

// One event. The _text forms also give typed characters, 32 to 126, as themselves.
int shell_poll_input(const ButtonRecord* table);
int shell_poll_input_text(const ButtonRecord* table);

// Polls until no source holds a button, and gives the last event.
int shell_wait_release(const ButtonRecord* table);
int shell_wait_release_text(const ButtonRecord* table);

// Polls until the input has been quiet three times.
void shell_flush_input(const ButtonRecord* table);

// Polls until this button is pressed, and then until it is released.
void shell_wait_for(const ButtonRecord* table, int code);

// A tone that lasts until a poll finds nothing.
void shell_tone();
