/*
 * Runs the simulated module inside a station's child program and feeds the firmware loader
 * directly, checking both by the number of bytes and by when or how they are answered.
 */
#include <gmock/gmock.h>

#include "common/gate/client.h"
#include "common/link/commands.h"
#include "common/link/firmware.h"
#include "devices/module/firmware_loader.h"
#include "platform/clock.h"
#include "support/station.h"

namespace {

// Empties the queue as it counts, so each call tells only what came since the last one.
int bytes_waiting() {
    int count = 0;
    while (svc_module_receive() != NO_BYTE) ++count;
    return count;
}

TEST(SimulatedModule, AnswersLateEnoughAndStreams296PacketsIn75Millimetres) {
    Station().run_child("", [] {
        delay_ms(10);
        svc_module_send(LINK_CMD_FW_VERSION);
        delay_ms(2);
        EXPECT_EQ(bytes_waiting(), 0);
        delay_ms(10);
        EXPECT_EQ(bytes_waiting(), 1);

        svc_module_send(LINK_CMD_SPEED_0 + 4);
        delay_ms(3003);
        svc_module_send(LINK_CMD_STOP);
        delay_ms(1000);
        EXPECT_EQ(bytes_waiting(), 296 * 7);
    });
}

TEST(SimulatedModule, AsksAgainForABlockWithAWrongCrc) {
    // The check value of CRC-16/KERMIT, with the first character as the block number.
    EXPECT_EQ(fw_crc16('1', bytes_of_text("23456789")), 0x2189);

    FirmwareLoader loader;
    EXPECT_EQ(loader.start(), 0);
    // The second pass works only if the refused block left the loader at its start: byte 259 is
    // answered 0, then 1.
    for (const int crc_low : {1, 0}) {  // zeros have the CRC 0
        for (int i = 0; i < 258; ++i) EXPECT_EQ(loader.receive(0), std::nullopt);
        EXPECT_EQ(loader.receive(crc_low), crc_low == 0 ? 1 : 0);
    }
}

}  // namespace
