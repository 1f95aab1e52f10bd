// What Windows offers a DOS program: the multiplex interrupt, and the NT DOS box's module calls.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/registers.h"

// Interrupt 2Fh, function 1600h: 0 unless enhanced-mode Windows runs. The NT DOS box says 0.
uint8_t multiplex_windows_version();

// Function 1684h: the entry point of a Windows 9x virtual device; null when there is none.
FarEntry multiplex_device_entry(uint16_t device);

// Loads a library into the NT DOS box and runs its initialisation. Returns its handle.
std::optional<uint16_t> nt_register_module(std::string_view library, std::string_view init,
                                           std::string_view dispatch);

// Calls the dispatch routine of the library whose handle is in AX.
void nt_dispatch(Registers& registers);

void nt_unregister_module(uint16_t handle);
