/*
 * Carries serial requests to the driver by one of two routes, which serdrv_init picks and which
 * must be settled before any other call. The requests go through call, which lays out the
 * registers for the route in use, and a non-null entry_9x is what marks the 9x one. Status comes
 * back in ax on both routes, but transfers report their counts differently.
 */
#include "shell/serial/driver_client.h"

#include "platform/dos_box.h"

namespace {

constexpr int NO_9X_DEVICE = 48;
constexpr int NO_NT_DRIVER = 50;

uint16_t nt_driver = 0;
FarEntry entry_9x = nullptr;  // null on the NT route

// `amount` is a transfer's count, the open block's size, or the kind of state that is asked for.
Registers call(SerialFunction function, int handle, void* pointer, uint16_t amount) {
    // The two routes want the same values in different registers: 9x has the function in ax and
    // the port in dx, while NT has the driver's handle in ax, the port in bx and the function in
    // dx.
    const auto port = static_cast<uint16_t>(handle);
    if (entry_9x != nullptr) {
        Registers registers{
            .ax = function, .bx = amount, .cx = amount, .dx = port, .pointer = pointer};
        entry_9x(registers);
        return registers;
    }
    Registers registers{
        .ax = nt_driver, .bx = port, .cx = amount, .dx = function, .pointer = pointer};
    nt_dispatch(registers);
    return registers;
}

// Keep a transfer to 32767 bytes: the amount is passed in 16 bits, and the NT count is read back
// as signed so that 0xFFFF becomes -1.
int transfer(SerialFunction function, int handle, std::span<uint8_t> bytes) {
    const Registers result = call(function, handle, bytes.data(), bytes.size());
    if (entry_9x == nullptr) return static_cast<int16_t>(result.ax);
    return result.carry ? 0 : result.cx;
}

// No port is open yet, so the handle is 0; the driver finds the port in the block.
Registers serdrv_call_open(SerialOpenBlock& block) {
    return call(SERIAL_OPEN, 0, &block, sizeof block);
}

int serdrv_get_state(int handle, SerialStateBlock& state) {
    return call(SERIAL_GET_STATE, handle, &state, SERIAL_STATE_KIND).ax;
}

}  // namespace

int serdrv_init() {
    if (multiplex_windows_version() != 0) {
        entry_9x = multiplex_device_entry(SERIAL_9X_DEVICE);
        return entry_9x != nullptr ? 0 : NO_9X_DEVICE;
    }
    const auto handle = nt_register_module(SERIAL_NT_LIBRARY, SERIAL_NT_INIT, SERIAL_NT_DISPATCH);
    nt_driver = handle.value_or(0);
    return handle ? 0 : NO_NT_DRIVER;
}

// The block is a copy, so the caller's is untouched whatever the driver writes into it. A status
// of 5 returns -5, and as dx is unsigned a handle can't be mistaken for a failure.
int serdrv_open(SerialOpenBlock block) {
    const Registers result = serdrv_call_open(block);
    return result.ax != 0 ? -result.ax : result.dx;
}

int serdrv_reopen(int handle, uint16_t speed) {
    SerialStateBlock state;
    // The state is read first because the open block describes the whole port; a field left out
    // would fall back to its default instead of keeping its setting.
    if (const int status = serdrv_get_state(handle, state)) return status;
    // This is a second open of the same port, with no close before it. The PCI mark is translated,
    // since the state and the open block use different flags for it.
    SerialOpenBlock block{
        .port = state.port,
        .irq = state.irq,
        .speed = speed,
        .buffer_size = state.buffer_size,
        .pci_word_5 = state.pci_word_5,
        .pci_word_2 = state.pci_word_2,
        .pci_word_4 = state.pci_word_4,
        .flags = (state.flags & SERIAL_STATE_PCI) != 0 ? SERIAL_PCI_FLAG : uint16_t{0},
        .flow_characters = state.flow_characters,
        .pci_word_3 = state.pci_word_3};
    return serdrv_call_open(block).ax;
}

int serdrv_close(int handle) {
    return call(SERIAL_CLOSE, handle, nullptr, 0).ax;
}

int serdrv_read(int handle, std::span<uint8_t> bytes) {
    return transfer(SERIAL_READ, handle, bytes);
}

int serdrv_write(int handle, std::span<uint8_t> bytes) {
    return transfer(SERIAL_WRITE, handle, bytes);
}
