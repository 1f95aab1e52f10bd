// The loop of every live screen: one input event and one packet of the module a pass.
#pragma once

#include <functional>

#include "acquire/kit/study/cuff_control.h"
#include "common/link/packet.h"

struct LiveScreen {
    const ButtonRecord* buttons;
    int speed;
    CuffControl* cuffs;  // null where there are none

    // Every event that doesn't end the phase.
    std::function<void(int event)> on_event;
    std::function<bool(const ModulePacket&)> on_packet;  // true: that was the last one
    std::function<void()> on_half_second;
    std::function<void()> on_stop;
    std::function<bool()> on_capture = [] { return true; };  // false: go on recording
};

// Has the module stream until the phase ends, and returns once no button is held.
Ending live_run(const LiveScreen& screen);
