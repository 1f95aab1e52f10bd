/*
 * Assembles seven-byte frames from the shell's byte stream, starting afresh at each byte with its
 * high bit set. Both public readers run the same loop and differ only in the frame kind they pass.
 * A partial frame stays in the caller's PacketReader, so the same one must be passed from call to
 * call.
 */
#include "common/link/packet_reader.h"

#include "common/gate/client.h"

namespace {

constexpr uint8_t KIND_BITS = 0x70;
// Bit 6 is not compared, so 0xD0 passes as alignment just like 0x90.
constexpr uint8_t ALIGN_KIND_BITS = 0x30;

ModulePacket decode(const std::array<uint8_t, PACKET_SIZE>& bytes) {
    const auto joined = [](int high, int low) { return static_cast<int16_t>(high << 7 | low); };
    const uint8_t status = bytes[0];
    // A cuff's top two bits sit in the status byte: status 0x81 with 44 in bytes[1] gives 1 << 7 |
    // 44, or 172 mmHg on the right.
    return {.chan_right = joined(bytes[3], bytes[4]),
            .chan_left = joined(bytes[5], bytes[6]),
            .cuff_right = joined(status & 3, bytes[1]),
            .cuff_left = joined(status >> 2 & 3, bytes[2])};
}

struct FrameKind {
    uint8_t bits;
    PacketKind kind;
    bool stray_byte_ends_call;
};

constexpr FrameKind MEASURE_FRAMES = {KIND_BITS, PACKET_KIND_MEASURE, false};
// The alignment screen takes at most a frame a pass, and a byte outside a frame ends the pass too.
constexpr FrameKind ALIGN_FRAMES = {ALIGN_KIND_BITS, PACKET_KIND_ALIGN, true};

std::optional<ModulePacket> read_packet(PacketReader& reader, FrameKind frames) {
    for (int byte = svc_module_receive(); byte >= 0; byte = svc_module_receive()) {
        if ((byte & PACKET_STATUS_BIT) != 0) {
            reader.bytes[0] = byte;
            // An unwanted kind leaves the length at 0, so its data bytes count as stray.
            reader.length = (byte & frames.bits) == frames.kind << PACKET_KIND_SHIFT ? 1 : 0;
        } else if (reader.length > 0) {
            reader.bytes[reader.length++] = byte;
        } else if (frames.stray_byte_ends_call) {
            return std::nullopt;
        }
        if (reader.length == PACKET_SIZE) {
            reader.length = 0;
            return decode(reader.bytes);
        }
    }
    return std::nullopt;
}

}  // namespace

Reading reading_of(const ModulePacket& packet, Side side) {
    if (side == SIDE_RIGHT) return {packet.chan_right, packet.cuff_right};
    return {packet.chan_left, packet.cuff_left};
}

std::optional<ModulePacket> link_read_packet(PacketReader& reader) {
    return read_packet(reader, MEASURE_FRAMES);
}

std::optional<ModulePacket> link_read_align_packet(PacketReader& reader) {
    return read_packet(reader, ALIGN_FRAMES);
}

void link_discard_input() {
    while (svc_module_receive() >= 0) {
    }
}
