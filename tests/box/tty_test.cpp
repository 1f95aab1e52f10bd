/*
 * Puts a pseudo-terminal in place of the module's port. The code in station.meanwhile plays the
 * far end while the lambda given to run_child() runs as the program in the box, so the two must
 * agree on what crosses the line first.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "common/gate/client.h"
#include "platform/clock.h"
#include "platform/host/machine.h"
#include "support/pseudo_terminal.h"
#include "support/station.h"

namespace {

constexpr size_t BYTES_OF_START_UP = 2;

Bytes every_byte() {
    Bytes bytes(256);
    std::iota(bytes.begin(), bytes.end(), 0);
    return bytes;
}

TEST(Tty, CarriesEveryByteValueBothWays) {
    Station station;
    const PseudoTerminal line;
    station.options.ttys[MODULE_PORT] = line.path();
    station.meanwhile = [&](int) {
        // These two come before the child's own bytes; left in, they'd put the comparison out of
        // step.
        line.receive(BYTES_OF_START_UP);
        EXPECT_EQ(line.receive(256), every_byte());
        line.send(every_byte());
    };
    station.run_child("wait 60000", [] {
        for (const uint8_t byte : every_byte()) svc_module_send(byte);
        Bytes received;
        while (received.size() < 256) {
            if (const int byte = svc_module_receive(); byte != NO_BYTE) received.push_back(byte);
            dos_time();
        }
        EXPECT_EQ(received, every_byte());
    });
}

TEST(Tty, AnUnpluggedLineIsSilentAndLetsTheBoxSleep) {
    Station station;
    PseudoTerminal line;
    station.options.ttys[MODULE_PORT] = line.path();
    station.meanwhile = [&](int) {
        line.receive(BYTES_OF_START_UP);
        line.unplug();
    };
    const Outcome run = station.run_child("wait 60000", [] {
        // Gives the far end time to unplug, so that the sends meet a dead line.
        delay_ms(500);
        for (int i = 0; i < 10'000; ++i) svc_module_send(i);
        int passes = 0;
        for (const Micros start = machine_now(); machine_now() < start + SECOND; dos_time()) {
            EXPECT_EQ(svc_module_receive(), NO_BYTE);
            ++passes;
        }
        // Fewer than 10,000 passes in a second means over 100 microseconds each on average, so the
        // box rests between polls.
        EXPECT_LT(passes, 10'000) << "it spins";
    });
    EXPECT_EQ(run.output, "");
}

}  // namespace
