/*
 * Turns touches into the packets of one of two controllers. A press makes a packet due at once,
 * take_turn sends it and sets the next 20 ms on, and a lift stops the stream and reports itself.
 */
#include "devices/touch/touch_controller.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "common/link/touch.h"
#include "platform/vga.h"

namespace {

constexpr Micros PACKET_INTERVAL = 20 * MILLISECOND;
constexpr uint8_t ELO_STREAMING = 0x02;
constexpr uint8_t ELO_LIFTED = 0x04;
constexpr uint8_t ELO_PRESSURE = 0xFF;

uint8_t byte(int value) {
    return value & 0xFF;
}

}  // namespace

void TouchController::press(int x, int y) {
    move(x, y);
    next_packet_ = machine_now();
}

void TouchController::move(int x, int y) {
    next_arrival(machine_now());  // packets until now still have the old place
    x_ = std::clamp(x, 0, SCREEN_WIDTH - 1);
    y_ = std::clamp(y, 0, SCREEN_HEIGHT - 1);
}

void TouchController::lift() {
    // Called for its side effect: packets due by now go out ahead of the lift.
    move(x_, y_);
    next_packet_ = NEVER;
    if (kind_ == TouchKind::elotouch) {
        send_elo(ELO_LIFTED, machine_now());
    } else {
        transmit(std::array{DYNAPRO_LIFT}, machine_now());
    }
}

void TouchController::take_turn(Micros time) {
    next_packet_ = time + PACKET_INTERVAL;
    if (kind_ == TouchKind::elotouch) {
        send_elo(ELO_STREAMING, time);
    } else {
        // The header takes the bits above the low seven: x 300 puts 2 there and 44 in its own
        // byte.
        const uint8_t header = DYNAPRO_HEADER | (x_ >> 7) << 3 | y_ >> 7;
        transmit(std::array{header, byte(x_ & 0x7F), byte(y_ & 0x7F)}, time);
    }
}

void TouchController::send_elo(uint8_t status, Micros time) {
    // Flips the axis, so y grows upwards.
    const int y = ELO_TOP - y_;
    std::array<uint8_t, ELO_PACKET_SIZE> packet = {
        'U', 'T', status, byte(x_), byte(x_ >> 8), byte(y), byte(y >> 8), ELO_PRESSURE};
    // Goes in last, over the filled packet, and keeps only the low eight bits.
    packet.back() = std::accumulate(packet.begin(), packet.end(), ELO_SUM_START);
    transmit(packet, time);
}
