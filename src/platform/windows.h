// The few Windows calls that a library inside the NT DOS box needs.
#pragma once

#include <cstdint>
#include <span>

using WindowsModule = const void*;
using WindowsRoutine = uint16_t (*)();

// Why a library's DllMain is called.
enum DllReason { DLL_PROCESS_DETACH, DLL_PROCESS_ATTACH, DLL_THREAD_ATTACH, DLL_THREAD_DETACH };

constexpr uint16_t VIRTUAL_KEY_CAPS_LOCK = 0x14;

struct KeyboardInput {
    uint16_t virtual_key = 0;
    bool key_up = false;
};

WindowsModule LoadLibraryA(const char* name);
WindowsRoutine GetProcAddress(WindowsModule module, const char* name);
void FreeLibrary(WindowsModule module);
void MessageBoxA(const char* text, const char* caption);
void SendInput(std::span<const KeyboardInput> inputs);
void Sleep(int milliseconds);
