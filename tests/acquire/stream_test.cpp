// A known stream over a real line: nothing of it may be lost, and no noise taken for a sample.

#include <thread>

#include "acquire/study.h"
#include "common/link/panel.h"
#include "support/pseudo_terminal.h"

namespace {

constexpr int FRAMES = 3100;
constexpr int LINE_FRAMES_PER_SECOND = 137;
constexpr uint8_t SPEED_COMMAND = 0x4b;

Bytes frame_with_noise(int number) {
    const auto seven = [](int value) { return static_cast<uint8_t>(value & 0x7f); };
    const int cuff = number % 509;
    const int right = number % 251;
    const int left = number % 1000;
    Bytes bytes;
    if (number % 97 == 0) bytes = {0x11, 0x22, 0x80, 1, 2, 3};        // stray bytes, a cut frame
    if (number % 89 == 0) bytes = {0x80, 1, 0x90, 1, 2, 3, 4, 5, 6};  // cut by another kind
    bytes.insert(bytes.end(),
                 {static_cast<uint8_t>(0x80 | (cuff >> 7) * 5), seven(cuff), seven(cuff),
                  seven(right >> 7), seven(right), seven(left >> 7), seven(left)});
    return bytes;
}

void press_remote(const PseudoTerminal& remote, PanelKey key) {
    const uint8_t code = (std::ranges::find(remote_key_map, key) - remote_key_map.begin())
                         << REMOTE_INDEX_SHIFT;
    remote.send(Bytes{REMOTE_FRAME_START, code, static_cast<uint8_t>(~code), REMOTE_RELEASE});
}

void await(const PseudoTerminal& module, uint8_t command) {
    for (Bytes byte = module.receive(1); !byte.empty() && byte[0] != command;)
        byte = module.receive(1);
}

void stream(const PseudoTerminal& module, int frames_per_second) {
    const auto start = std::chrono::steady_clock::now();
    for (int number = 0; number < FRAMES; ++number) {
        std::this_thread::sleep_until(
            start + std::chrono::microseconds(number * 1'000'000LL / frames_per_second));
        module.send(frame_with_noise(number));
    }
}

class Stream : public Study, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(, Stream,
                         testing::Values(LINE_FRAMES_PER_SECOND, 10 * LINE_FRAMES_PER_SECOND));

TEST_P(Stream, IsFiledWithItsNewestSamplesInOrder) {
    use("PAIRPHOT", PAIR_PHOTO);
    change_setup([](SetupBlock& setup) { setup.ir_remote_enabled = 1; });
    const PseudoTerminal module;
    const PseudoTerminal remote;
    options.ttys = {{MODULE_PORT, module.path()}, {setup().ir_remote_port, remote.path()}};
    meanwhile = [&](int) {
        await(module, SPEED_COMMAND);
        stream(module, GetParam());
        std::this_thread::sleep_for(std::chrono::seconds(3));  // for a busy machine to catch up
        press_remote(remote, PANEL_KEY_CAP);
        await(module, 0);
        press_remote(remote, PANEL_KEY_EXIT);
    };
    ASSERT_EQ(take("wait 90000").exit_code, 1);

    const TestDataRecord right = filed(1);
    const TestDataRecord left = filed(2);
    EXPECT_EQ(right.view_end, 2959);
    for (int i = 0; i < TEST_MAX_SAMPLES; ++i) {
        const int number = FRAMES - TEST_MAX_SAMPLES + i;
        ASSERT_EQ(right.samples[i], number % 251) << i;
        ASSERT_EQ(left.samples[i], number % 1000) << i;
        ASSERT_EQ(right.values[i], number % 509) << i;
        ASSERT_EQ(left.values[i], number % 509) << i;
    }
}

}  // namespace
