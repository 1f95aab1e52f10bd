// Calling the serial-port driver, which runs on the Windows side of the DOS box.
#pragma once

#include <cstdint>
#include <span>

#include "platform/serial_driver.h"

// Finds the driver, by the NT route or the 9x one. 0, or the number of what went wrong.
int serdrv_init();

// The port's handle, or minus the driver's status.
int serdrv_open(SerialOpenBlock block);

// Changes an open port's speed; its handle stays valid. Returns the status, as does closing.
int serdrv_reopen(int handle, uint16_t speed);
int serdrv_close(int handle);

// The number of bytes. On the NT route a failure is negative; on the 9x route it is 0.
int serdrv_read(int handle, std::span<uint8_t> bytes);
int serdrv_write(int handle, std::span<uint8_t> bytes);
