/*
 * Runs the shell against a module on the serial port and checks the firmware update from both
 * ends, by the bytes that go out and by what the screen shows. plug_in has to come before the run,
 * as the line is attached when the station is wired. A FakeLine lets the test play the module's
 * half itself, with answers taken in order from a queue.
 */
#include <gmock/gmock.h>

#include <deque>

#include "devices/module/instrument_module.h"
#include "sample/installation.h"
#include "shell/fake_line.h"

using testing::Contains;
using testing::HasSubstr;

namespace {

// One block as it goes over the line: its number, 256 bytes of data and the CRC, high byte first,
// 259 bytes in all. The CRC covers the number too.
Bytes frame_of(uint8_t number) {
    const FirmwareBlock block = sample_firmware().blocks[number];
    const uint16_t crc = fw_crc16(number, block);
    Bytes frame = {number};
    std::ranges::copy(block, std::back_inserter(frame));
    frame.push_back(crc >> 8);
    frame.push_back(crc & 0xFF);
    return frame;
}

TEST(Firmware, AnOlderModuleTakesTheImage) {
    Station station;
    plug_in(station, MODULE_PORT, std::make_shared<InstrumentModule>(4, [] { return 5; }));
    const Outcome run = station.run(
        {"STATION"}, "wait 3000; screenshot loading; wait 9000; screenshot done; key esc");
    EXPECT_TRUE(station.screen("loading").shows("Vascular:7"));
    EXPECT_FALSE(station.screen("loading").shows("Studies"));
    EXPECT_TRUE(station.screen("done").shows("Vascular:OK"));
    EXPECT_EQ(run.sent().size(), 2 + 3 + 32 * 259 + 2U);
}

TEST(Firmware, BlocksGoOutAsTheModuleAsksForThem) {
    Station station;
    std::deque<Bytes> answers = {{4}, {4}, {0x55, 0}, {31}, {0x40, 31}, {0}, {0xAA}, {}, {5}};
    int frame_left = 0;
    plug_in(station, MODULE_PORT, std::make_shared<FakeLine>([&](uint8_t byte) {
                // The two leading zeros must not use up an answer. Once the first answer is gone,
                // a zero starts frame 0 instead.
                if (answers.size() == 9 && byte == 0) return Bytes();
                if (frame_left == 0 && byte < 32) frame_left = 259;
                // Only the last of a frame's 259 bytes draws an answer. A byte below 32 within the
                // frame can't start another, because frame_left isn't 0 there.
                if (frame_left > 0 && --frame_left > 0) return Bytes();
                const Bytes answer = answers.front();
                answers.pop_front();
                return answer;
            }));
    Bytes expected = {0, 0, 0x53, 0x53, 0x52};
    // {0x55, 0} asks for block 0, {31} for block 31, {0x40, 31} for 31 once more and {0} for 0
    // again.
    for (const int number : {0, 31, 31, 0})
        std::ranges::copy(frame_of(number), std::back_inserter(expected));
    expected.push_back(0xAA);
    expected.push_back(0x53);
    EXPECT_EQ(station.run({"STATION"}, "wait 3000; screenshot done; key esc").sent(), expected);
    EXPECT_TRUE(station.screen("done").shows("Vascular:OK"));
}

TEST(Firmware, ANewerOrSilentModuleLeavesOnlyExit) {
    const std::shared_ptr<SerialLine> modules[] = {std::make_shared<InstrumentModule>(6, nullptr),
                                                   std::make_shared<FakeLine>()};
    for (const auto& module : modules) {
        Station station;
        station.change_setup([](SetupBlock& setup) { setup.start_menu = START_MENU_PLAIN; });
        plug_in(station, MODULE_PORT, module);
        const Outcome run = station.run(
            {"STATION"}, "wait 2000; key enter; wait 500; screenshot waiting; touch 100 450 500");
        EXPECT_EQ(run.exit_code, 0);
        // 0x52 goes out ahead of the blocks in the exchange above, so without it no update has
        // begun.
        EXPECT_THAT(run.sent(), testing::Not(Contains(0x52)));
        EXPECT_THAT(run.programs(), testing::SizeIs(4));
        EXPECT_FALSE(station.screen("waiting").shows("Studies"));
    }
}

TEST(Firmware, ABadImageEndsTheShellWithOneLineUnlessThereIsNoModule) {
    Station station;
    station.write(FIRMWARE_PATH, Bytes(8192));
    EXPECT_THAT(station.run({"STATION"}).output,
                HasSubstr("c:\\studies\\romv5.bin is not 8193 bytes long"));
    station.remove(FIRMWARE_PATH);
    const Outcome run = station.run({"STATION"});
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_THAT(run.output, HasSubstr("c:\\studies\\romv5.bin is missing"));

    station.change_setup([](SetupBlock& setup) { setup.vascular_module_present = 0; });
    // The image is still missing here, but without a module that doesn't stop the shell.
    EXPECT_EQ(station.run({"STATION"}, "screenshot main; key esc").sent(), Bytes{0});
    EXPECT_TRUE(station.screen("main").shows("Studies"));
}

}  // namespace
