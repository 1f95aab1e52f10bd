/*
 * Sends a frame when a key is pressed, the next 300 ms later, then one every 100 ms until the
 * release.
 */
#include "devices/remote/remote_receiver.h"

#include <algorithm>

namespace {

constexpr Micros FIRST_REPEAT = 300 * MILLISECOND;
constexpr Micros REPEAT_INTERVAL = 100 * MILLISECOND;

}  // namespace

void RemoteReceiver::press(PanelKey key) {
    code_ = (std::ranges::find(remote_key_map, key) - remote_key_map.begin()) << REMOTE_INDEX_SHIFT;
    take_turn(machine_now());
    // Replaces the shorter wait that take_turn has just set.
    next_frame_ = machine_now() + FIRST_REPEAT;
}

void RemoteReceiver::release() {
    next_arrival(machine_now());  // the frames until now go first
    // Stops the repeats, so no frame follows the release code.
    next_frame_ = NEVER;
    transmit(std::array{REMOTE_RELEASE}, machine_now());
}

void RemoteReceiver::take_turn(Micros time) {
    transmit(std::array{REMOTE_FRAME_START, code_, static_cast<uint8_t>(~code_)}, time);
    next_frame_ = time + REPEAT_INTERVAL;
}
