// The wire between the PC and a simulated device. Bytes take their time on it, both ways.
#pragma once

#include <span>
#include <vector>

#include "platform/host/serial_lines.h"

class SimulatedLine : public SerialLine {
public:
    void set_baud(int baud) final;
    std::optional<uint8_t> read() final;
    void write(uint8_t byte) final;
    Micros next_arrival(Micros now) final;

protected:
    // Sends bytes to the PC, starting at `time` or when the wire is free.
    void transmit(std::span<const uint8_t> bytes, Micros time);

    // A byte from the PC has arrived.
    virtual void receive(uint8_t /*byte*/, Micros /*time*/) {}

    // When the device next sends something unasked, and doing so.
    virtual Micros next_turn() const { return NEVER; }
    virtual void take_turn(Micros /*time*/) {}

private:
    struct Arrival {
        Micros time;
        uint8_t byte;
    };

    void take_turns_until(Micros time);
    void catch_up(Micros now);
    Arrival& arrival(size_t number) { return ring_[number % ring_.size()]; }

    // Bytes are numbered as they are sent, so read <= arrived <= sent.
    std::vector<Arrival> ring_ = std::vector<Arrival>(SERIAL_BUFFER_BYTES);
    size_t read_ = 0;
    size_t arrived_ = 0;
    size_t sent_ = 0;
    Micros byte_time_ = MILLISECOND;
    Micros free_to_pc_ = 0;
    Micros free_to_device_ = 0;
};
