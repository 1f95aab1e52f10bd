/*
 * Plays a serial device for the box: a test sends and receives at the device end, while the box
 * opens the path of the other end.
 */
#include "support/pseudo_terminal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <set>
#include <utility>

namespace {

constexpr int PATIENCE_MS = 30'000;

std::set<int> device_ends;

}  // namespace

PseudoTerminal::PseudoTerminal() : device_end_(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC)) {
    EXPECT_TRUE(device_end_ >= 0 && unlockpt(device_end_) == 0) << "no pseudo-terminal";
    path_ = ptsname(device_end_);
    box_end_ = open(path_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    device_ends.insert(device_end_);
}

PseudoTerminal::~PseudoTerminal() {
    unplug();
    close(box_end_);
}

void PseudoTerminal::send(std::span<const uint8_t> bytes) const {
    EXPECT_EQ(write(device_end_, bytes.data(), bytes.size()), std::ssize(bytes));
}

Bytes PseudoTerminal::receive(size_t count) const {
    Bytes bytes;
    pollfd readable{device_end_, POLLIN, 0};
    uint8_t byte = 0;
    // A silent line ends the wait after 30 seconds without a byte, so the result can be shorter
    // than count.
    while (bytes.size() < count && poll(&readable, 1, PATIENCE_MS) == 1 &&
           read(device_end_, &byte, 1) == 1) {
        bytes.push_back(byte);
    }
    return bytes;
}

void PseudoTerminal::unplug() {
    // Erasing succeeds only once, so the destructor may call this again after a test has unplugged
    // the device.
    if (device_ends.erase(device_end_) != 0) close(std::exchange(device_end_, -1));
}

void PseudoTerminal::close_all_after_fork() {
    for (const int end : device_ends) close(end);
}
