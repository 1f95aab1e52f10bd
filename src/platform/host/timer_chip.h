// Channel 0 of the 8254, always at its full count, and the timer tick that it drives.
#pragma once

#include <cstdint>

#include "platform/host/machine.h"

void timer_chip_reset();
void timer_chip_control(uint8_t word);
void timer_chip_load();
uint8_t timer_chip_read();

// Ticks since the midnight before the last reset.
int64_t timer_chip_ticks();

// Raises interrupt 1Ch for the ticks that have passed; returns the time of the next one.
Micros timer_chip_serve(Micros now);
