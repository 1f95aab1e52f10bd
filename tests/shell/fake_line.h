// A device on a serial port whose behaviour a test makes up.
#pragma once

#include "devices/wire/simulated_line.h"
#include "support/station.h"

class FakeLine : public SimulatedLine {
public:
    // What it answers to a byte from the PC.
    explicit FakeLine(std::function<Bytes(uint8_t)> answer = [](uint8_t) { return Bytes(); })
        : answer_(std::move(answer)) {}

    void say(const Bytes& bytes) { transmit(bytes, machine_now()); }

private:
    void receive(uint8_t byte, Micros time) override {
        transmit(answer_(byte), time + 3 * MILLISECOND);
    }

    std::function<Bytes(uint8_t)> answer_;
};

inline void plug_in(Station& station, uint16_t port, const std::shared_ptr<SerialLine>& line) {
    station.options.when_wired = [earlier = station.options.when_wired, port, line] {
        if (earlier) earlier();
        serial_attach(port, line);
    };
}
