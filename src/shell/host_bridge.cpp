/*
 * Toggles Caps Lock in the BIOS's flags after calling the host bridge library, if it is
 * registered; a handle of 0 stands for no bridge.
 */
#include "shell/host_bridge.h"

#include "platform/bios.h"
#include "platform/dos_box.h"

namespace {

uint16_t nt_bridge_handle = 0;

void shell_nt_dispatch() {
    Registers registers{.ax = nt_bridge_handle, .bx = 0};
    if (nt_bridge_handle != 0) nt_dispatch(registers);
}

}  // namespace

void shell_nt_register() {
    nt_bridge_handle = nt_register_module("w6ntDLL.DLL", "w6ntOpen", "w6ntDispatch").value_or(0);
}

void shell_nt_unregister() {
    if (nt_bridge_handle != 0) nt_unregister_module(nt_bridge_handle);
}

void shell_toggle_caps() {
    // The bridge is called while the flag still has its old value.
    shell_nt_dispatch();
    low_memory().keyboard_flags ^= KEYBOARD_FLAG_CAPS_LOCK;
}
