// Caps Lock, which the host bridge library keeps the same on the Windows side.
#pragma once

// Outside the NT DOS box the bridge stays unregistered, and only the BIOS's flag is toggled.
void shell_nt_register();
void shell_nt_unregister();

void shell_toggle_caps();
