/*
 * Passes bytes between the program and a tty without blocking on reads. take_in fills the buffer
 * that read empties, and write waits about a second before it gives a byte up. A read or write
 * that fails for good closes the descriptor, after which nothing new comes in and writes do
 * nothing.
 */
#include "devices/tty/tty_line.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace {

constexpr int WRITE_PATIENCE_MS = 1000;

bool make_raw_8n1(int descriptor, speed_t speed) {
    termios settings{};
    if (tcgetattr(descriptor, &settings) != 0) return false;
    cfmakeraw(&settings);
    // cfmakeraw clears IXON but leaves these two.
    settings.c_iflag &= ~(IXOFF | IXANY);
    settings.c_cflag = (settings.c_cflag & ~(CSTOPB | CRTSCTS)) | CLOCAL | CREAD;
    cfsetspeed(&settings, speed);
    return tcsetattr(descriptor, TCSANOW, &settings) == 0;
}

bool only_has_to_wait() {
    return errno == EAGAIN || errno == EINTR;
}

}  // namespace

std::shared_ptr<TtyLine> TtyLine::open(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return nullptr;
    // Owns the descriptor from here, so a path that can't be made raw is closed again.
    auto line = std::make_shared<TtyLine>(descriptor);
    return make_raw_8n1(descriptor, B9600) ? line : nullptr;
}

void TtyLine::set_baud(int baud) {
    make_raw_8n1(descriptor_, baud == 2400 ? B2400 : B9600);
}

std::optional<uint8_t> TtyLine::read() {
    if (next_ == end_) take_in();
    if (next_ == end_) return std::nullopt;
    return buffer_[next_++];
}

void TtyLine::write(uint8_t byte) {
    while (descriptor_ >= 0 && ::write(descriptor_, &byte, 1) != 1) {
        if (!only_has_to_wait()) return close();
        // A line that takes nothing any more is waited for once, not for every byte.
        pollfd writable{descriptor_, POLLOUT, 0};
        // Once stalled, a byte gets one write attempt without the wait, until one gets through.
        stalled_ = stalled_ || poll(&writable, 1, WRITE_PATIENCE_MS) == 0;
        if (stalled_) return;
    }
    stalled_ = false;
}

// Data that the program isn't reading must not wake the box again and again.
int TtyLine::descriptor_to_watch() {
    take_in();
    return next_ == end_ ? descriptor_ : -1;
}

void TtyLine::take_in() {
    if (next_ == end_) next_ = end_ = 0;
    // A read into a full buffer would ask for 0 bytes, and its 0 would pass for a hang-up.
    if (descriptor_ < 0 || end_ == buffer_.size()) return;
    const ssize_t count = ::read(descriptor_, &buffer_[end_], buffer_.size() - end_);
    if (count > 0) {
        end_ += count;
    } else if (count == 0 || !only_has_to_wait()) {
        close();
    }
}

void TtyLine::close() {
    if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
}
