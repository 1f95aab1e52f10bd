// What travels in the processor's registers across a far call.
#pragma once

#include <cstdint>

struct Registers {
    uint16_t ax = 0;
    uint16_t bx = 0;
    uint16_t cx = 0;
    uint16_t dx = 0;
    void* pointer = nullptr;  // the call's one far pointer, in or out
    bool carry = false;
};

using FarEntry = void (*)(Registers& registers);
