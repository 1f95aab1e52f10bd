// The service gate, through which children reach the shell's devices and data.
#pragma once

void shell_install_gate();
void shell_remove_gate();
