// Putting the module's frames together from the bytes that the shell has received.
#pragma once

#include <array>
#include <optional>

#include "common/link/packet.h"
#include "common/link/sides.h"

// What a frame says of one channel.
struct Reading {
    int word = 0;
    int cuff_mmhg = 0;

    bool is_status() const { return word >= LINK_STATUS_MIN; }
};

Reading reading_of(const ModulePacket& packet, Side side);

// A frame may take several calls to arrive.
struct PacketReader {
    std::array<uint8_t, PACKET_SIZE> bytes{};
    int length = 0;  // 0 between frames
};

// The next whole frame of their kind, or none when the shell has no more bytes. Frames of other
// kinds, frames that are cut short and bytes outside a frame are dropped; the alignment reader also
// gives none for now once it has dropped a byte outside a frame.
std::optional<ModulePacket> link_read_packet(PacketReader& reader);
std::optional<ModulePacket> link_read_align_packet(PacketReader& reader);

// Throws away what the module has sent so far.
void link_discard_input();
