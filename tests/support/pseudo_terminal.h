// A pseudo-terminal: its path goes to the box as a serial line, and the test is the device.
#pragma once

#include <span>
#include <string>

#include "support/scratch_drive.h"

class PseudoTerminal {
public:
    PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    ~PseudoTerminal();

    const std::string& path() const { return path_; }

    void send(std::span<const uint8_t> bytes) const;

    // Fewer when the box stays silent for half a minute.
    Bytes receive(size_t count) const;

    // Like pulling the adapter out.
    void unplug();

    // A forked box must not hold the device's end open.
    static void close_all_after_fork();

private:
    int device_end_;
    int box_end_;  // held, so that the device's end works before and after the box has it open
    std::string path_;
};
