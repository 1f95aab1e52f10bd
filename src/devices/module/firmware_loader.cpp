/*
 * Collects a firmware download block by block, asking for the lowest block still missing after
 * each full frame. A frame is the block number, the data and a CRC with its high byte first.
 */
#include "devices/module/firmware_loader.h"

namespace {

constexpr size_t FRAME_SIZE = 1 + sizeof(FirmwareBlock) + 2;

}  // namespace

uint8_t FirmwareLoader::start() {
    *this = {};
    active_ = true;
    return next_request();
}

std::optional<uint8_t> FirmwareLoader::receive(uint8_t byte) {
    // With all blocks in, bytes are no longer collected; the loader stays active until the end
    // mark arrives.
    if (taken_.all()) {
        active_ = byte != LINK_FW_END;
        return std::nullopt;
    }
    frame_.push_back(byte);
    if (frame_.size() < FRAME_SIZE) return std::nullopt;

    const uint8_t number = frame_[0];
    const uint16_t crc = frame_[FRAME_SIZE - 2] << 8 | frame_[FRAME_SIZE - 1];
    // The range check also protects set, which throws for a number outside the bitset. A rejected
    // block stays missing and is requested again.
    if (number < LINK_FW_BLOCKS && crc == fw_crc16(number, {&frame_[1], sizeof(FirmwareBlock)})) {
        taken_.set(number);
    }
    frame_.clear();
    return next_request();
}

uint8_t FirmwareLoader::next_request() const {
    for (int number = 0; number < LINK_FW_BLOCKS; ++number) {
        if (!taken_[number]) return number;
    }
    return LINK_FW_END;
}
