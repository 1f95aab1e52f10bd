/*
 * Keeps a device's bytes in a ring with their arrival times, and lets a read see only those whose
 * time has come. Reads and writes first let the device take the turns that are due.
 */
#include "devices/wire/simulated_line.h"

#include <algorithm>

namespace {

constexpr int BITS_PER_BYTE_8N1 = 10;

}  // namespace

void SimulatedLine::set_baud(int baud) {
    // Rounds up: 9600 baud gives 1042 microseconds, not 1041.
    byte_time_ = (BITS_PER_BYTE_8N1 * SECOND + baud - 1) / baud;
}

std::optional<uint8_t> SimulatedLine::read() {
    catch_up(machine_now());
    if (read_ == arrived_) return std::nullopt;
    return arrival(read_++).byte;
}

void SimulatedLine::write(uint8_t byte) {
    free_to_device_ = std::max(free_to_device_, machine_now()) + byte_time_;
    take_turns_until(free_to_device_);
    receive(byte, free_to_device_);
}

Micros SimulatedLine::next_arrival(Micros now) {
    catch_up(now);
    return arrived_ < sent_ ? arrival(arrived_).time : next_turn();
}

void SimulatedLine::transmit(std::span<const uint8_t> bytes, Micros time) {
    for (const uint8_t byte : bytes) {
        free_to_pc_ = std::max(free_to_pc_, time) + byte_time_;
        // A byte that finds the ring full is lost, but still takes its wire time.
        if (sent_ - read_ < ring_.size()) arrival(sent_++) = {free_to_pc_, byte};
    }
}

void SimulatedLine::take_turns_until(Micros time) {
    // take_turn must move next_turn on, or this never ends.
    for (Micros turn = 0; (turn = next_turn()) <= time;) take_turn(turn);
}

void SimulatedLine::catch_up(Micros now) {
    take_turns_until(now);
    while (arrived_ < sent_ && arrival(arrived_).time <= now) ++arrived_;
}
