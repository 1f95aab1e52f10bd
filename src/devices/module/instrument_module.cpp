/*
 * Plays the instrument module at the far end of the serial link. Incoming bytes go to the firmware
 * loader while it is active, and otherwise form commands that change the channels, the cuffs or
 * the packet stream. While a chart speed is set, next_turn tells when the next packet is due and
 * take_turn sends it. Both paths first bring the cuffs up to the given time.
 */
#include "devices/module/instrument_module.h"

#include <cmath>
#include <utility>

#include "common/link/commands.h"
#include "common/link/packet.h"
#include "common/records/test_data.h"

namespace {

constexpr Micros ANSWER_DELAY = 3 * MILLISECOND;
constexpr int RIGHT_CHANNEL_OFFSET = LINK_CMD_R_GAIN_0 - LINK_CMD_L_GAIN_0;

double in_seconds(Micros time) {
    return static_cast<double>(time) / SECOND;
}

bool within(int command, int first, int count) {
    return command >= first && command < first + count;
}

std::array<uint8_t, PACKET_SIZE> encode(PacketKind kind, const ModulePacket& packet) {
    const auto seven_bits = [](int value) { return static_cast<uint8_t>(value & 0x7F); };
    // Clears the top bit of each data byte. A channel word is split into two such bytes and keeps
    // its low 14 bits: 0x20A0 goes out as 0x41 and 0x20. A cuff pressure has its upper part in the
    // status byte, where the right cuff starts at bit 0 and the left at bit 2; 300 mmHg is sent as
    // 2 and 44.
    const uint8_t status = PACKET_STATUS_BIT | kind << PACKET_KIND_SHIFT |
                           (packet.cuff_left >> 7) << 2 | packet.cuff_right >> 7;
    return {status,
            seven_bits(packet.cuff_right),
            seven_bits(packet.cuff_left),
            seven_bits(packet.chan_right >> 7),
            seven_bits(packet.chan_right),
            seven_bits(packet.chan_left >> 7),
            seven_bits(packet.chan_left)};
}

}  // namespace

void InstrumentModule::receive(uint8_t byte, Micros time) {
    if (loader_.active()) {
        if (const auto request = loader_.receive(byte)) answer(*request, time);
        if (!loader_.active()) version_ = version_after_download_();
    } else if (awaiting_parameter_ != 0) {
        // The pending command is cleared as it is taken, so the byte after the parameter starts a
        // new command. This test comes before the next one because a parameter may itself be as
        // large as LINK_HAS_PARAMETER.
        obey(std::exchange(awaiting_parameter_, 0), byte, time);
    } else if (byte >= LINK_HAS_PARAMETER) {
        awaiting_parameter_ = byte;
    } else {
        obey(byte, 0, time);
    }
}

void InstrumentModule::obey(uint8_t command, uint8_t parameter, Micros time) {
    constexpr int CUFF_COMMANDS = LINK_CMD_R_INFLATE_AUTO - LINK_CMD_L_INFLATE_AUTO;
    // The flag is removed only for finding the channel's range. The channels get the command with
    // its flag still on.
    const int code = command & ~LINK_HAS_PARAMETER;
    // The time up to now has to pass under the old settings before the command changes them.
    advance_to(time);
    if (within(code, LINK_CMD_L_GAIN_0, RIGHT_CHANNEL_OFFSET)) {
        left_.obey(command, parameter);
    } else if (within(code, LINK_CMD_R_GAIN_0, RIGHT_CHANNEL_OFFSET)) {
        right_.obey(command - RIGHT_CHANNEL_OFFSET, parameter);
    } else if (within(command, LINK_CMD_L_INFLATE_AUTO, 2 * CUFF_COMMANDS)) {
        // With six commands to a cuff, an order of 8 belongs to the right cuff, and 8 % 6 = 2 is
        // Order::pump. This depends on the sequence of the Order values.
        const int order = command - LINK_CMD_L_INFLATE_AUTO;
        (order < CUFF_COMMANDS ? left_ : right_).cuff.obey(Cuff::Order(order % CUFF_COMMANDS));
    } else if (within(command, LINK_CMD_SPEED_0, CHART_SPEEDS.size())) {
        millimetres_per_second_ = CHART_SPEEDS[command - LINK_CMD_SPEED_0];
        // A new speed restarts the schedule, so the start time and the packet count have to be
        // reset together.
        stream_started_ = time;
        packets_sent_ = 0;
        right_.refill_started = left_.refill_started = in_seconds(time);
    } else if (command == LINK_CMD_STOP) {
        millimetres_per_second_ = 0;
        for (Channel* channel : {&right_, &left_}) channel->cuff.obey(Cuff::Order::dump);
    } else if (command == LINK_CMD_R_RESET || command == LINK_CMD_L_RESET) {
        (command == LINK_CMD_R_RESET ? right_ : left_).refill_started = in_seconds(time);
    } else if (command == LINK_CMD_R_LIMIT || command == LINK_CMD_L_LIMIT) {
        (command == LINK_CMD_R_LIMIT ? right_ : left_).cuff.limit_mmhg =
            parameter + LINK_LIMIT_OFFSET_MMHG;
    } else if (command == LINK_CMD_FW_VERSION) {
        answer(version_, time);
    } else if (command == LINK_CMD_FW_LOAD) {
        answer(loader_.start(), time);
    }
}

void InstrumentModule::answer(uint8_t byte, Micros time) {
    transmit(std::array{byte}, time + ANSWER_DELAY);
}

void InstrumentModule::advance_to(Micros time) {
    // A time that isn't later changes nothing, so a command and a packet at the same moment move
    // the cuffs once.
    if (time <= time_) return;
    right_.advance(in_seconds(time - time_));
    left_.advance(in_seconds(time - time_));
    time_ = time;
}

Micros InstrumentModule::next_turn() const {
    if (millimetres_per_second_ == 0) return NEVER;
    // Worked out from the start of the stream and not from the previous packet, so rounding in one
    // interval doesn't add up over a long recording. The test above also keeps a speed of zero out
    // of the divisor.
    return stream_started_ + (packets_sent_ + 1) * CHART_MILLIMETRES * SECOND /
                                 (CHART_SAMPLES * millimetres_per_second_);
}

void InstrumentModule::take_turn(Micros time) {
    advance_to(time);
    // Without this step next_turn would go on returning the time of the packet being sent.
    ++packets_sent_;
    const ModulePacket packet{right_.word(in_seconds(time)), left_.word(in_seconds(time)),
                              static_cast<int16_t>(std::lround(right_.cuff.mmhg)),
                              static_cast<int16_t>(std::lround(left_.cuff.mmhg))};
    // An alignment packet needs both channels on that sensor; with only one of them there, the
    // packet goes out as a measurement.
    const bool aligning =
        right_.sensor == Channel::Sensor::alignment && left_.sensor == Channel::Sensor::alignment;
    transmit(encode(aligning ? PACKET_KIND_ALIGN : PACKET_KIND_MEASURE, packet), time);
}
