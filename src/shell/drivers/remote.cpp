/*
 * Turns the infrared receiver's bytes into key indexes. remote_read_key gives a pushed-back index
 * first, else feeds the waiting bytes to decode, which keeps its place in the frame in remote, so
 * a frame may spread over several calls.
 */
#include "shell/drivers/remote.h"

#include <utility>

#include "common/link/panel.h"
#include "shell/serial/ports.h"
#include "shell/settings.h"

namespace {

enum class Expecting : uint8_t { start, code, check };

struct Remote {
    int port_handle = -1;
    Expecting expecting = Expecting::start;
    uint8_t code = 0;
    std::optional<uint8_t> pushed_back;
};

Remote remote;

bool enabled() {
    return settings.setup.ir_remote_enabled != 0;
}

std::optional<uint8_t> decode(uint8_t byte) {
    // A release is a whole message in one byte, and leaves a frame in progress as it was.
    if (byte == REMOTE_RELEASE) return REMOTE_RELEASE;
    // The expectation falls back to start unless a branch below sets the next one, so a wrong byte
    // drops the frame.
    const Expecting expected = std::exchange(remote.expecting, Expecting::start);
    if (byte == REMOTE_FRAME_START) {
        remote.expecting = Expecting::code;
    } else if (expected == Expecting::code) {
        remote.code = byte;
        remote.expecting = Expecting::check;
    } else if (expected == Expecting::check && byte + remote.code == 0xFF) {
        // The check byte is the code's complement: 0x30 needs 0xCF, as their sum is 0xFF.
        return remote.code >> REMOTE_INDEX_SHIFT;
    }
    return std::nullopt;
}

}  // namespace

bool remote_port_open() {
    if (!enabled()) return true;
    // Replacing the whole record also forgets a half-read frame and a pushed-back index.
    remote = {serial_port_open(settings.setup.ir_remote_port, settings.setup.ir_remote_irq)};
    return remote.port_handle >= 0;
}

void remote_port_close() {
    serial_port_close(remote.port_handle, "IRRC");
}

std::optional<uint8_t> remote_read_key() {
    if (!enabled()) return std::nullopt;
    if (remote.pushed_back) return std::exchange(remote.pushed_back, std::nullopt);
    while (const auto byte = serial_port_read(remote.port_handle)) {
        if (const auto index = decode(*byte)) return index;
    }
    return std::nullopt;
}

void remote_push_back(uint8_t index) {
    // There is room for one index; a second push replaces the first.
    remote.pushed_back = index;
}
