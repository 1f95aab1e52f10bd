// The printer on LPT1: a host file or device that its bytes are appended to.
#pragma once

#include <cstdint>
#include <string>

#include "platform/host/machine.h"

class Printer {
public:
    // Nothing is opened before the first byte.
    explicit Printer(std::string path) : path_(std::move(path)) {}
    Printer(const Printer&) = delete;
    ~Printer() { close(); }

    // Both return the BIOS's status bits.
    uint8_t write(uint8_t byte);
    uint8_t status();

private:
    bool open();
    void close();
    void fail(int host_error);

    std::string path_;
    int descriptor_ = -1;
    uint8_t fault_ = 0;
    Micros next_try_ = 0;
};
