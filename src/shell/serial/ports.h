// Opening and closing serial ports, on the ISA bus or on a PCI card, with failures reported.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The port's handle; negative after a failure.
int serial_port_open(uint16_t port, int8_t irq);

// `name` heads the report of a failure.
void serial_port_close(int handle, const char* name);

// None when nothing is waiting, and when the read fails.
std::optional<uint8_t> serial_port_read(int handle);

// Shows the message on the console and waits for a key.
void serial_report_error(std::string_view message);
