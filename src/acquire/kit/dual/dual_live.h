// The live phase of a two-site screen: the study kit's live loop, run for both charts at once.
#pragma once

#include "acquire/kit/dual/dual.h"
#include "acquire/kit/study/live_loop.h"

// What a two-site screen does of its own in the live loop.
struct DualLiveScreen {
    Pair& pair;
    const ButtonRecord* buttons;
    CuffControl* cuffs;
    std::function<void(int event)> on_event;
    std::function<bool(const ModulePacket&)> on_packet;  // true: that was the last one
    std::function<void()> on_half_second;
    // At CAPTURE every side that isn't kept is stamped, whichever is selected, and then this is
    // asked; false: go on recording.
    std::function<bool()> on_capture = [] { return true; };
};

// Runs at the right chart's speed, and blits both charts when the module stops. After it the
// rings are closed, and an accepted capture keeps both sides.
Ending dual_live_run(const DualLiveScreen& screen);
