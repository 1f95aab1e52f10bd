/*
 * Answers a few Windows calls from one shared WindowsHost instead of a real system. The address of
 * that object doubles as the only valid module handle, so LoadLibraryA and GetProcAddress must
 * agree on it.
 */
#include "platform/windows.h"

#include <string>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/host/dos_names.h"
#include "platform/host/windows_host.h"

WindowsHost& windows_host() {
    static WindowsHost instance;
    return instance;
}

// The DOS box's own program is the one library there is, and it is always loaded.
WindowsModule LoadLibraryA(const char* name) {
    const bool exists = windows_host().kind == WindowsKind::nt && dos_upper(name) == "NTVDM.EXE";
    return exists ? &windows_host() : nullptr;
}

WindowsRoutine GetProcAddress(WindowsModule module, const char* name) {
    if (module != &windows_host() || std::string_view(name) != "getBX") return nullptr;
    // Captures nothing, so it converts to a plain function pointer; BX is read at each call, not
    // at lookup.
    return [] { return windows_host().caller_bx; };
}

void FreeLibrary(WindowsModule /*module*/) {}

void MessageBoxA(const char* text, const char* caption) {
    console_write(std::string(caption) + ": " + text + "\n");
}

void SendInput(std::span<const KeyboardInput> inputs) {
    for (const KeyboardInput& input : inputs) {
        // Only the press toggles, so a press with its release changes the state once.
        if (input.virtual_key == VIRTUAL_KEY_CAPS_LOCK && !input.key_up) {
            windows_host().caps_lock = !windows_host().caps_lock;
        }
    }
}

void Sleep(int milliseconds) {
    delay_ms(milliseconds);
}
