// The infrared remote's receiver. While the remote is disabled, all of this does nothing.
#pragma once

#include <cstdint>
#include <optional>

bool remote_port_open();
void remote_port_close();

// The key index of the next frame that is complete.
std::optional<uint8_t> remote_read_key();

// Makes the next read return this index.
void remote_push_back(uint8_t index);
