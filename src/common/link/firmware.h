// The module's firmware image, and the blocks in which it is downloaded.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

constexpr std::string_view FIRMWARE_PATH = "c:\\studies\\romv5.bin";
constexpr size_t FIRMWARE_IMAGE_SIZE = 8193;
constexpr int LINK_FW_BLOCKS = 32;
constexpr uint8_t LINK_FW_END = 0xAA;

using FirmwareBlock = std::array<uint8_t, 256>;

struct FirmwareImage {
    uint8_t version = 0;
    std::array<FirmwareBlock, LINK_FW_BLOCKS> blocks{};
};
static_assert(sizeof(FirmwareImage) == FIRMWARE_IMAGE_SIZE);

// CRC-16/KERMIT over the block's number and then its bytes.
constexpr uint16_t fw_crc16(uint8_t block_number, std::span<const uint8_t> bytes) {
    constexpr uint16_t REFLECTED_POLYNOMIAL = 0x8408;
    uint16_t crc = 0;
    const auto add = [&](uint8_t byte) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = crc >> 1 ^ ((crc & 1) != 0 ? REFLECTED_POLYNOMIAL : 0);
    };
    add(block_number);
    for (const uint8_t byte : bytes) add(byte);
    return crc;
}
