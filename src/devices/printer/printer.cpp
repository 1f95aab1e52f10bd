#include "devices/printer/printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/bios.h"

namespace {

constexpr uint8_t READY = BIOS_PRINTER_NOT_BUSY | BIOS_PRINTER_SELECTED;

// Long enough for the operator to read what is wrong.
constexpr Micros FAULT_SHOWS_FOR = 3 * SECOND;

}  // namespace

// Bytes aren't gathered, so that a job is never marked done while its end may still be lost.
uint8_t Printer::write(uint8_t byte) {
    if (status() != READY || !open()) return fault_;
    const Micros deadline = machine_now() + low_memory().lpt1_timeout * SECOND;
    while (::write(descriptor_, &byte, 1) != 1) {
        if ((errno != EAGAIN && errno != EINTR) || machine_now() >= deadline) {
            fail(errno);
            return fault_;
        }
        machine_wait_until(machine_now() + MILLISECOND);
    }
    return READY;
}

uint8_t Printer::status() {
    if (fault_ != 0 && machine_now() >= next_try_ && open()) fault_ = 0;
    return fault_ != 0 ? fault_ : READY;
}

bool Printer::open() {
    if (descriptor_ >= 0) return true;
    descriptor_ = ::open(path_.c_str(),
                         O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    if (descriptor_ < 0) fail(errno);
    return descriptor_ >= 0;
}

void Printer::close() {
    if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
}

// "No space" is also how the host's printer driver says that the paper is out.
void Printer::fail(int host_error) {
    close();
    fault_ = BIOS_PRINTER_IO_ERROR |
             (host_error == ENOSPC ? BIOS_PRINTER_PAPER_OUT | BIOS_PRINTER_SELECTED : 0);
    next_try_ = machine_now() + FAULT_SHOWS_FOR;
}
