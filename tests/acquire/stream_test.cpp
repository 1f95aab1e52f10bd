// A known stream over a real line: nothing of it may be lost, and no noise taken for a sample.

#include <atomic>
#include <thread>

#include "acquire/study.h"
#include "common/link/commands.h"
#include "common/link/panel.h"
#include "devices/tty/tty_line.h"
#include "support/pseudo_terminal.h"

namespace {

constexpr int PACKETS = 3100;
constexpr int LINE_PACKETS_PER_SECOND = 137;
constexpr uint8_t SPEED_COMMAND = LINK_CMD_SPEED_0 + TRACE.speed;
// Only a line that loses bytes keeps the program waiting this long.
constexpr auto PATIENCE = std::chrono::seconds(60);

// Only the lead byte of a sample packet has bit 7 set. It holds the cuff value's bits 7 and 8
// twice, as times 5 copies a two-bit number into the two bits above. Packet 300 has cuff 300,
// right 49 and left 300, and goes out as 8a 2c 2c 00 31 02 2c.
Bytes packet_with_noise(int number) {
    const auto seven = [](int value) { return static_cast<uint8_t>(value & 0x7f); };
    const int cuff = number % 509;
    const int right = number % 251;
    const int left = number % 1000;
    Bytes bytes;
    if (number % 97 == 0) bytes = {0x11, 0x22, 0x80, 1, 2, 3};        // stray bytes, a cut packet
    // Packet 0 meets both conditions, and this noise then replaces the other. No later packet
    // below 3100 does, as 97 * 89 is 8633.
    if (number % 89 == 0) bytes = {0x80, 1, 0x90, 1, 2, 3, 4, 5, 6};  // cut by another kind
    bytes.insert(bytes.end(),
                 {static_cast<uint8_t>(0x80 | (cuff >> 7) * 5), seven(cuff), seven(cuff),
                  seven(right >> 7), seven(right), seven(left >> 7), seven(left)});
    return bytes;
}

void press_remote(const PseudoTerminal& remote, PanelKey key) {
    // The code is the key's position in the map, shifted, and the byte after it is its complement.
    // A key that isn't in the map would give the map's size as its position.
    const uint8_t code = (std::ranges::find(remote_key_map, key) - remote_key_map.begin())
                         << REMOTE_INDEX_SHIFT;
    remote.send(Bytes{REMOTE_FRAME_START, code, static_cast<uint8_t>(~code), REMOTE_RELEASE});
}

void await(const PseudoTerminal& module, uint8_t command) {
    // Bytes up to the command are dropped and those after it stay for the next call. An empty
    // receive ends the wait too.
    for (Bytes byte = module.receive(1); !byte.empty() && byte[0] != command;)
        byte = module.receive(1);
}

// Gives the count of bytes sent.
size_t stream(const PseudoTerminal& module, int packets_per_second) {
    const auto start = std::chrono::steady_clock::now();
    size_t sent = 0;
    for (int number = 0; number < PACKETS; ++number) {
        // Due times count from the start, so one late send doesn't push back the rest. At 137 a
        // second the last packet is due after 22.6 seconds. Without the LL, 3099 * 1'000'000 would
        // overflow a 32-bit int.
        std::this_thread::sleep_until(
            start + std::chrono::microseconds(number * 1'000'000LL / packets_per_second));
        const Bytes bytes = packet_with_noise(number);
        module.send(bytes);
        sent += bytes.size();
    }
    return sent;
}

// The module's tty, counting for the test the bytes that the program has taken from it.
class CountedLine : public SerialLine {
public:
    CountedLine(std::shared_ptr<TtyLine> line, std::atomic<size_t>& taken)
        : line_(std::move(line)), taken_(taken) {}

    void set_baud(int baud) override { line_->set_baud(baud); }
    std::optional<uint8_t> read() override {
        const std::optional<uint8_t> byte = line_->read();
        if (byte) ++taken_;
        return byte;
    }
    void write(uint8_t byte) override { line_->write(byte); }
    int descriptor_to_watch() override { return line_->descriptor_to_watch(); }

private:
    std::shared_ptr<TtyLine> line_;
    std::atomic<size_t>& taken_;
};

// Returns quietly when time runs out, and leaves it to the comparison of samples to show a loss.
void await_taken(const std::atomic<size_t>& taken, size_t count) {
    const auto until = std::chrono::steady_clock::now() + PATIENCE;
    while (taken < count && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

class Stream : public Study, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(, Stream,
                         testing::Values(LINE_PACKETS_PER_SECOND, 10 * LINE_PACKETS_PER_SECOND));

TEST_P(Stream, IsFiledWithItsNewestSamplesInOrder) {
    use("PAIRPHOT", PAIR_PHOTO);
    change_setup([](SetupBlock& setup) { setup.ir_remote_enabled = 1; });
    const PseudoTerminal module;
    const PseudoTerminal remote;
    options.ttys = {{MODULE_PORT, module.path()}, {setup().ir_remote_port, remote.path()}};
    const SharedWithBox<std::atomic<size_t>> taken;
    options.when_wired = [&taken, path = module.path()] {
        serial_attach(MODULE_PORT, std::make_shared<CountedLine>(TtyLine::open(path), *taken));
    };
    meanwhile = [&](int) {
        await(module, SPEED_COMMAND);
        // The program takes a packet a pass, so a capture pressed any sooner would cut it short.
        await_taken(*taken, stream(module, GetParam()));
        press_remote(remote, PANEL_KEY_CAP);
        // The set-up opens with a STOP as well, but the wait for the speed command has read past
        // it, so this one comes after the capture key.
        await(module, LINK_CMD_STOP);
        press_remote(remote, PANEL_KEY_EXIT);
    };
    ASSERT_EQ(take("wait 90000").exit_code, 1);

    const TestDataRecord right = filed(1);
    const TestDataRecord left = filed(2);
    EXPECT_EQ(right.view_end, 2959);
    for (int i = 0; i < TEST_MAX_SAMPLES; ++i) {
        // The oldest packets have dropped out, so the last sample is packet 3099: right 87, left
        // 99, and 45 as the cuff value on both sides.
        const int number = PACKETS - TEST_MAX_SAMPLES + i;
        ASSERT_EQ(right.samples[i], number % 251) << i;
        ASSERT_EQ(left.samples[i], number % 1000) << i;
        ASSERT_EQ(right.values[i], number % 509) << i;
        ASSERT_EQ(left.values[i], number % 509) << i;
    }
}

}  // namespace
