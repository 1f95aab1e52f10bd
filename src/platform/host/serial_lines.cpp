// The serial driver. A port's handle is its place in the list of attached lines.

#include "platform/host/serial_lines.h"

#include <poll.h>

#include <algorithm>
#include <span>
#include <vector>

#include "platform/serial_driver.h"

namespace {

enum Status : int16_t { OK = 0, NO_SUCH_PORT = 1, BAD_SPEED = 2, NOT_OPEN = 3, BAD_FUNCTION = 4 };

// A port is open while `opened_with` has a value. That implies a line: open_port refuses a port
// without one, and attaching anew, even null, clears the block. Code that has checked
// `opened_with` may therefore use `line` unchecked.
struct Port {
    uint16_t address = 0;
    std::shared_ptr<SerialLine> line;
    std::optional<SerialOpenBlock> opened_with;
};

// Entries are replaced in place or appended, never removed, so a handle keeps meaning the same
// address.
std::vector<Port> ports;
std::vector<pollfd> watched;
std::function<void(uint16_t, uint8_t)> send_watcher;

auto find_port(uint16_t address) {
    return std::find_if(ports.begin(), ports.end(),
                        [&](const Port& port) { return port.address == address; });
}

Status open_port(const SerialOpenBlock& block, uint16_t& handle) {
    const auto port = find_port(block.port);
    if (port == ports.end() || !port->line) return NO_SUCH_PORT;
    if (block.speed != SERIAL_9600_BAUD && block.speed != SERIAL_2400_BAUD) return BAD_SPEED;
    port->line->set_baud(block.speed == SERIAL_9600_BAUD ? 9600 : 2400);
    // The block is copied because SERIAL_GET_STATE is answered from it later.
    port->opened_with = block;
    handle = port - ports.begin();
    return OK;
}

// Does not wait: it stops at the first gap and may return 0. Only bytes that came count as work,
// so a program that keeps reading an empty line can still be found idle.
int16_t read_port(Port& port, std::span<uint8_t> into) {
    int16_t count = 0;
    for (uint8_t& place : into) {
        const std::optional<uint8_t> byte = port.line->read();
        if (!byte) break;
        place = *byte;
        ++count;
        machine_note_work();
    }
    return count;
}

int16_t write_port(Port& port, std::span<const uint8_t> bytes) {
    machine_note_work();
    for (const uint8_t byte : bytes) {
        // The watcher gets the port's address, not its handle, and sees the byte before the line
        // does.
        if (send_watcher) send_watcher(port.address, byte);
        port.line->write(byte);
    }
    return bytes.size();
}

SerialStateBlock state_of(const SerialOpenBlock& block) {
    return {.port = block.port,
            .irq = block.irq,
            .buffer_size = block.buffer_size,
            .pci_word_2 = block.pci_word_2,
            .flow_characters = block.flow_characters,
            .flags = (block.flags & SERIAL_PCI_FLAG) != 0 ? SERIAL_STATE_PCI : uint8_t{0},
            .pci_word_4 = block.pci_word_4,
            .pci_word_3 = block.pci_word_3,
            .pci_word_5 = block.pci_word_5};
}

bool is_transfer(uint16_t function) {
    return function == SERIAL_READ || function == SERIAL_WRITE;
}

// A transfer returns its count or minus the status; every other function its status.
int16_t call(uint16_t function, uint16_t handle, Registers& registers) {
    // Opening comes before the handle check because the caller has no handle yet; the new one goes
    // back in dx.
    if (function == SERIAL_OPEN) {
        return open_port(*static_cast<const SerialOpenBlock*>(registers.pointer), registers.dx);
    }
    if (handle >= ports.size() || !ports[handle].opened_with) {
        // The minus sign tells an error from a count: -3 is a closed port, 3 would be three bytes
        // read.
        return is_transfer(function) ? -NOT_OPEN : NOT_OPEN;
    }
    Port& port = ports[handle];
    auto* buffer = static_cast<uint8_t*>(registers.pointer);
    switch (function) {
    case SERIAL_READ: return read_port(port, {buffer, registers.cx});
    case SERIAL_WRITE: return write_port(port, {buffer, registers.cx});
    case SERIAL_CLOSE: port.opened_with.reset(); return OK;
    case SERIAL_GET_STATE:
        *static_cast<SerialStateBlock*>(registers.pointer) = state_of(*port.opened_with);
        return OK;
    default: return BAD_FUNCTION;
    }
}

}  // namespace

void serial_attach(uint16_t port, std::shared_ptr<SerialLine> line) {
    // A known address keeps its place and so its handle, but comes back closed and must be opened
    // again.
    if (const auto found = find_port(port); found != ports.end()) {
        *found = {port, std::move(line)};
    } else {
        ports.push_back({port, std::move(line)});
    }
}

void serial_watch_sends(std::function<void(uint16_t, uint8_t)> watcher) {
    send_watcher = std::move(watcher);
}

// Here dx carries the function, bx the handle, and ax takes the result of transfers and other
// calls alike.
void serial_driver_nt_entry(Registers& registers) {
    registers.ax = call(registers.dx, registers.bx, registers);
}

void serial_driver_9x_entry(Registers& registers) {
    const uint16_t function = registers.ax;
    const int16_t result = call(function, registers.dx, registers);
    // A transfer on a closed port sets the carry and puts -3 in cx. A failed open leaves the carry
    // clear and its positive status in ax.
    registers.carry = result < 0;
    (is_transfer(function) ? registers.cx : registers.ax) = result;
}

void serial_lines_close_all() {
    for (Port& port : ports) port.opened_with.reset();
}

// Closed ports are left out, so their traffic wakes nobody; with none open the answer is NEVER.
Micros serial_lines_next_arrival(Micros now) {
    Micros next = NEVER;
    for (const Port& port : ports) {
        if (port.opened_with) next = std::min(next, port.line->next_arrival(now));
    }
    return next;
}

void serial_lines_sleep(Micros duration) {
    watched.clear();
    for (const Port& port : ports) {
        // A line without a descriptor gives -1, which poll skips, so only the time limit ends the
        // sleep for it.
        if (port.opened_with) watched.push_back({port.line->descriptor_to_watch(), POLLIN, 0});
    }
    // Microseconds are split into seconds and nanoseconds: 10,000 becomes 0 s and 10,000,000 ns.
    const timespec limit{duration / SECOND, duration % SECOND * 1000};
    ppoll(watched.data(), watched.size(), &limit, nullptr);
}
