// A simulated touch controller of either kind. Its raw values are screen pixels.
#pragma once

#include "devices/wire/simulated_line.h"

enum class TouchKind : bool { dynapro, elotouch };

class TouchController : public SimulatedLine {
public:
    explicit TouchController(TouchKind kind) : kind_(kind) {}

    void press(int x, int y);
    void move(int x, int y);
    void lift();

private:
    Micros next_turn() const override { return next_packet_; }
    void take_turn(Micros time) override;
    void send_elo(uint8_t status, Micros time);

    TouchKind kind_;
    int x_ = 0;
    int y_ = 0;
    Micros next_packet_ = NEVER;
};
