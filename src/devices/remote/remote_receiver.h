// The simulated receiver of the infrared remote.
#pragma once

#include "common/link/panel.h"
#include "devices/wire/simulated_line.h"

class RemoteReceiver : public SimulatedLine {
public:
    void press(PanelKey key);
    void release();

private:
    Micros next_turn() const override { return next_frame_; }
    void take_turn(Micros time) override;

    // Kept after the press, since each repeat sends it again.
    uint8_t code_ = 0;
    // NEVER unless a key is held, so no turn comes due.
    Micros next_frame_ = NEVER;
};
