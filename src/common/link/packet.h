// The 7-byte packet that the module streams: a status byte, then six bytes of 7 bits.
#pragma once

#include <cstdint>

constexpr int PACKET_SIZE = 7;
constexpr uint8_t PACKET_STATUS_BIT = 0x80;
constexpr int PACKET_KIND_SHIFT = 4;

enum PacketKind : uint8_t { PACKET_KIND_MEASURE = 0, PACKET_KIND_ALIGN = 1 };

// A channel word is a sample, or from LINK_STATUS_MIN up a status value.
constexpr int LINK_STATUS_MIN = 1000;
constexpr int LINK_STATUS_MASK = 0x1FFF;
constexpr int LINK_SAMPLE_MARKER = 0x100;

// In an alignment packet a channel word is this plus the transducer's count.
constexpr int LINK_ALIGN_ORIGIN = 0x1800;

struct ModulePacket {
    int16_t chan_right = 0;
    int16_t chan_left = 0;
    int16_t cuff_right = 0;  // mmHg
    int16_t cuff_left = 0;
};
