// The Windows side of the DOS box.
#pragma once

#include <cstdint>

enum class WindowsKind : uint8_t { nt, nine_x };

struct WindowsHost {
    WindowsKind kind = WindowsKind::nt;

    // What SendInput changes. It reaches neither the box's keyboard nor the real desktop.
    bool caps_lock = false;

    uint16_t caller_bx = 0;  // of the dispatch call in progress
};

WindowsHost& windows_host();

void windows_host_unload_all();
