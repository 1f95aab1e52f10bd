// The far side of the serial driver: the lines that the box attaches to its ports.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/host/machine.h"
#include "platform/registers.h"

// As much as the driver keeps for a program that is not reading.
constexpr size_t SERIAL_BUFFER_BYTES = 0x8000;

class SerialLine {
public:
    virtual ~SerialLine() = default;

    virtual void set_baud(int baud) = 0;
    virtual std::optional<uint8_t> read() = 0;
    virtual void write(uint8_t byte) = 0;

    // For idling: when a byte arrives after `now`, or a descriptor that gets ready when one does.
    virtual Micros next_arrival(Micros /*now*/) { return NEVER; }
    virtual int descriptor_to_watch() { return -1; }
};

// Null takes a port's line away.
void serial_attach(uint16_t port, std::shared_ptr<SerialLine> line);

// Sees every byte that a program sends.
void serial_watch_sends(std::function<void(uint16_t port, uint8_t byte)> watcher);

void serial_driver_nt_entry(Registers& registers);
void serial_driver_9x_entry(Registers& registers);

void serial_lines_close_all();
Micros serial_lines_next_arrival(Micros now);

// Sleeps on the host until the time is over or a line has data.
void serial_lines_sleep(Micros duration);
