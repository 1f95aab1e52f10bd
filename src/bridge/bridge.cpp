// w6ntDLL: lives on the Windows side of the NT DOS box, and keeps the host's Caps Lock in step
// with the station's.

#include <array>

#include "platform/programs.h"
#include "platform/windows.h"

namespace {

constexpr uint16_t COMMAND_TOGGLE_CAPS = 0;

// Time for Windows to take the key before the DOS program goes on.
constexpr int SETTLING_MS = 100;

WindowsModule dos_box = nullptr;
WindowsRoutine get_bx = nullptr;

}  // namespace

PROGRAM_ENTRY void w6ntOpen() {
    if (dos_box == nullptr) dos_box = LoadLibraryA("ntvdm.exe");
    if (dos_box == nullptr) return MessageBoxA("Failed to load ntvdm.exe", "DLL Error");
    get_bx = GetProcAddress(dos_box, "getBX");
    if (get_bx == nullptr) MessageBoxA("Failed to load getBX from ntvdm.exe", "DLL Error");
}

PROGRAM_ENTRY void w6ntDispatch() {
    if (get_bx == nullptr || get_bx() != COMMAND_TOGGLE_CAPS) return;
    SendInput(std::array{KeyboardInput{VIRTUAL_KEY_CAPS_LOCK, false},
                         KeyboardInput{VIRTUAL_KEY_CAPS_LOCK, true}});
    Sleep(SETTLING_MS);
}

PROGRAM_ENTRY int DllMain(int reason) {
    const bool detaching = reason == DLL_PROCESS_DETACH || reason == DLL_THREAD_DETACH;
    if (detaching && dos_box != nullptr) {
        FreeLibrary(dos_box);
        dos_box = nullptr;
    }
    return detaching || reason == DLL_PROCESS_ATTACH || reason == DLL_THREAD_ATTACH ? 1 : 0;
}
