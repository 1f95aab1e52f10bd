/*
 * Answers a DOS program's calls to Windows according to the kind of Windows that the host state
 * names. On 9x it offers a device entry point; on NT it registers libraries, dispatches calls by
 * handle and unregisters them. The serial driver is built in and has a fixed handle, while loaded
 * libraries live in a map until they are unregistered.
 */
#include "platform/dos_box.h"

#include <map>
#include <string>

#include "platform/host/loader.h"
#include "platform/host/serial_lines.h"
#include "platform/host/windows_host.h"
#include "platform/serial_driver.h"
#include "platform/windows.h"

namespace {

constexpr uint8_t WINDOWS_9X_VERSION = 4;
constexpr uint16_t SERIAL_DRIVER_HANDLE = 1;

using Routine = void (*)();

struct Library {
    LoadedModule module;
    Routine dispatch = nullptr;
};

std::map<uint16_t, Library> libraries;
// Counts up from the serial driver's handle, so the first loaded library gets 2. Handles aren't
// reused after unregistering.
uint16_t last_handle = SERIAL_DRIVER_HANDLE;

Routine routine(const LoadedModule& module, std::string_view name) {
    return reinterpret_cast<Routine>(module_symbol(module, std::string(name)));
}

bool notify(const LoadedModule& module, DllReason reason) {
    const auto entry = reinterpret_cast<int (*)(int)>(module_symbol(module, "DllMain"));
    // A library without a DllMain counts as willing; one that returns 0 refuses.
    return entry == nullptr || entry(reason) != 0;
}

}  // namespace

uint8_t multiplex_windows_version() {
    return windows_host().kind == WindowsKind::nine_x ? WINDOWS_9X_VERSION : 0;
}

FarEntry multiplex_device_entry(uint16_t device) {
    const bool present = windows_host().kind == WindowsKind::nine_x && device == SERIAL_9X_DEVICE;
    return present ? serial_driver_9x_entry : nullptr;
}

std::optional<uint16_t> nt_register_module(std::string_view library, std::string_view init,
                                           std::string_view dispatch) {
    if (windows_host().kind != WindowsKind::nt) return std::nullopt;
    if (library == SERIAL_NT_LIBRARY) {
        if (init != SERIAL_NT_INIT || dispatch != SERIAL_NT_DISPATCH) return std::nullopt;
        return SERIAL_DRIVER_HANDLE;
    }
    DosError error = DOS_OK;
    // The extension is cut off first; a name without a dot is passed whole.
    LoadedModule module = module_load(std::string(library.substr(0, library.rfind('.'))), error);
    if (!module) return std::nullopt;
    const Routine initialise = routine(module, init);
    const Routine dispatcher = routine(module, dispatch);
    // Both routines must exist before the library is told that it is attached, and it is
    // initialised only once it has agreed.
    if (!initialise || !dispatcher || !notify(module, DLL_PROCESS_ATTACH)) return std::nullopt;
    initialise();
    libraries[++last_handle] = {std::move(module), dispatcher};
    return last_handle;
}

void nt_dispatch(Registers& registers) {
    if (registers.ax == SERIAL_DRIVER_HANDLE) {
        serial_driver_nt_entry(registers);
    } else if (const auto found = libraries.find(registers.ax); found != libraries.end()) {
        // The dispatch routine takes no arguments, so BX is left for it in the host state.
        windows_host().caller_bx = registers.bx;
        found->second.dispatch();
    }
}

void nt_unregister_module(uint16_t handle) {
    // The entry leaves the map before the library is notified, yet the module stays held until the
    // notice returns. An unknown handle, or the serial driver's, does nothing.
    if (const auto library = libraries.extract(handle)) {
        notify(library.mapped().module, DLL_PROCESS_DETACH);
    }
}

void windows_host_unload_all() {
    while (!libraries.empty()) nt_unregister_module(libraries.begin()->first);
}
