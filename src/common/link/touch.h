// The packets of the two touch controllers.
#pragma once

#include <cstdint>

// DynaPro: a header with the high bits of x and y, then the low 7 bits of each.
constexpr uint8_t DYNAPRO_HEADER = 0xC0;
constexpr uint8_t DYNAPRO_LIFT = 0x80;

// EloTouch: "UT", the status, 16-bit X, Y and Z, and a sum. Its Y runs upwards.
constexpr int ELO_PACKET_SIZE = 10;
constexpr uint8_t ELO_SUM_START = 0xAA;
constexpr uint8_t ELO_TOUCHING_BITS = 0x03;
constexpr int ELO_TOP = 4095;
