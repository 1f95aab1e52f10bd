// The line to the instrument module.
#pragma once

#include <cstdint>

bool link_port_open();
void link_port_close();

// A failure is reported on the console, and the byte is lost.
void shell_module_send(uint8_t byte);

// NO_BYTE when nothing is waiting.
int shell_module_receive();
