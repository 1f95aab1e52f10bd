/*
 * Turns the bytes of either touch controller into one shared TouchState. touch_poll hands each
 * waiting byte to the decoder that the setup names; the decoder gathers a packet, across polls if
 * need be, and a complete one goes to report, which stores raw and scaled coordinates. The state
 * is updated in place, so a reference to it shows later touches too.
 */
#include "shell/drivers/touch_screen.h"

#include <numeric>
#include <utility>

#include "common/link/touch.h"
#include "shell/serial/driver_client.h"
#include "shell/serial/ports.h"
#include "shell/settings.h"

namespace {

// A controller that goes silent counts as lifted after this many polls.
constexpr int IDLE_POLLS_TO_LIFT = 5;

struct TouchScreen {
    int port_handle = -1;
    TouchState state;
    std::array<uint8_t, ELO_PACKET_SIZE> packet{};
    size_t packet_length = 0;
};

TouchScreen touch;

void report(int touching, int raw_x, int raw_y) {
    const TouchTransform& transform = settings.touch_transform;
    TouchState& state = touch.state;
    state.touching = touching;
    state.raw_x = raw_x;
    state.raw_y = raw_y;
    // The product is formed in 64 bits so that it can't overflow an int. With raw 300, offset 100
    // and a scale of half TOUCH_SCALE_UNIT, the result is 100.
    state.x = int64_t{state.raw_x - transform.x_offset} * transform.x_scale / TOUCH_SCALE_UNIT;
    state.y = int64_t{state.raw_y - transform.y_offset} * transform.y_scale / TOUCH_SCALE_UNIT;
}

void touch_decode_dynapro(uint8_t byte) {
    auto& packet = touch.packet;
    // The byte's range tells its role, with the highest tested first. A header starts a new packet
    // wherever the last one stood, and a data byte without a header is ignored.
    if (byte >= DYNAPRO_HEADER) {
        packet[0] = byte;
        touch.packet_length = 1;
    } else if (byte >= DYNAPRO_LIFT) {
        touch.state.touching = 0;
        touch.packet_length = 0;
    } else if (touch.packet_length == 1) {
        packet[touch.packet_length++] = byte;
    } else if (touch.packet_length >= 2) {
        // The header holds the top three bits of both axes, and each data byte the lower seven.
        // Low header bits 010 011 with data 5 and 9 give x = 2 * 128 + 5 = 261 and y = 3 * 128 + 9
        // = 393.
        report(1, (packet[0] >> 3 & 7) << 7 | packet[1], (packet[0] & 7) << 7 | byte);
        touch.packet_length = 0;
    }
}

bool fits_elo_packet(uint8_t byte) {
    constexpr size_t Z_HIGH = 8;
    constexpr size_t CHECKSUM = 9;
    switch (touch.packet_length) {
    case 0: return byte == 'U';
    case 1: return byte == 'T';
    case Z_HIGH: return byte == 0;
    case CHECKSUM:
        return byte ==
               std::accumulate(touch.packet.begin(), &touch.packet[CHECKSUM], ELO_SUM_START);
    default: return true;
    }
}

void touch_decode_elo(uint8_t byte) {
    // The byte that spoils a packet may be the start of the next.
    if (!fits_elo_packet(byte)) touch.packet_length = 0;
    // Tested again since the length may now be 0: in U U T, the second U fails where T is due,
    // then opens the new packet.
    if (!fits_elo_packet(byte)) return;
    auto& packet = touch.packet;
    packet[touch.packet_length++] = byte;
    if (touch.packet_length < packet.size()) return;
    // Coordinates come low byte first: 0x34, 0x12 is 0x1234. Subtracting y from ELO_TOP turns the
    // axis round.
    report(packet[2] & ELO_TOUCHING_BITS, packet[4] << 8 | packet[3],
           ELO_TOP - (packet[6] << 8 | packet[5]));
    touch.packet_length = 0;
}

}  // namespace

void touch_port_open() {
    const SetupBlock& setup = settings.setup;
    touch = {serial_port_open(setup.touch_port, setup.touch_irq)};
    // The Dynapro needs the port reopened at 2400 baud; if that fails, the port is closed and
    // gives no input.
    if (touch.port_handle >= 0 && setup.touch_is_dynapro() &&
        serdrv_reopen(touch.port_handle, SERIAL_2400_BAUD) != 0) {
        touch_port_close();
    }
}

void touch_port_close() {
    // The handle is -1 afterwards, so a second close can't reach a port that has since been given
    // the old number.
    serial_port_close(std::exchange(touch.port_handle, -1), "touch");
}

const TouchState& touch_poll() {
    TouchState& state = touch.state;
    ++state.idle_polls;
    while (const auto byte = serial_port_read(touch.port_handle)) {
        state.idle_polls = 0;
        settings.setup.touch_is_dynapro() ? touch_decode_dynapro(*byte) : touch_decode_elo(*byte);
    }
    // The count starts again after the lift, so continued silence clears touching on each fifth
    // poll.
    if (state.idle_polls == IDLE_POLLS_TO_LIFT) state.idle_polls = state.touching = 0;
    return state;
}

TouchState& touch_state() {
    return touch.state;
}
