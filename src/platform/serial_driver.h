// The serial-port driver on the Windows side: its names, functions and blocks.
//
//              function  handle  count  kind  result
//   NT route   DX        BX      CX     CX    AX
//   9x route   AX        DX      CX     BX    AX; of a read or write CX, or carry set
//
// An open returns its status in AX and the port's handle in DX.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

constexpr std::string_view SERIAL_NT_LIBRARY = "CdrvVDD.dll";
constexpr std::string_view SERIAL_NT_INIT = "VDDInit";
constexpr std::string_view SERIAL_NT_DISPATCH = "VDDDispatch";
constexpr uint16_t SERIAL_9X_DEVICE = 0x3229;

enum SerialFunction : uint16_t {
    SERIAL_OPEN = 1,
    SERIAL_READ = 2,
    SERIAL_WRITE = 3,
    SERIAL_CLOSE = 4,
    SERIAL_GET_STATE = 7,
};

constexpr uint16_t SERIAL_2400_BAUD = 5;
constexpr uint16_t SERIAL_9600_BAUD = 7;
constexpr uint16_t SERIAL_PCI_FLAG = 0x1000;
constexpr uint8_t SERIAL_STATE_PCI = 0x20;
constexpr uint16_t SERIAL_STATE_KIND = 2;

struct SerialOpenBlock {
    uint16_t port = 0;
    uint16_t irq = 0;
    uint16_t speed = SERIAL_9600_BAUD;
    uint16_t parity = 0;
    uint16_t data_bits = 3;
    uint16_t stop_bits = 0;
    uint16_t buffer_size = 0x8000;
    uint16_t handshake = 4;
    std::array<uint8_t, 14> unused_16{};
    uint8_t pci_word_5 = 0;
    uint8_t unused_31 = 0;
    uint16_t pci_word_2 = 0;
    std::array<uint8_t, 36> unused_34{};
    uint16_t pci_word_4 = 0;
    std::array<uint8_t, 10> unused_72{};
    uint16_t flags = 0;
    std::array<uint8_t, 14> unused_84{};
    std::array<uint8_t, 4> flow_characters = {0x11, 0x13, 0x11, 0x13};
    std::array<uint8_t, 12> unused_102{};
    uint16_t pci_word_3 = 0;
    std::array<uint8_t, 8> unused_116{};
};
static_assert(sizeof(SerialOpenBlock) == 124 && offsetof(SerialOpenBlock, pci_word_5) == 30 &&
              offsetof(SerialOpenBlock, pci_word_4) == 70 &&
              offsetof(SerialOpenBlock, flags) == 82 &&
              offsetof(SerialOpenBlock, flow_characters) == 98 &&
              offsetof(SerialOpenBlock, pci_word_3) == 114);

struct SerialStateBlock {
    std::array<uint8_t, 62> unused_0{};
    uint16_t port = 0;
    uint16_t irq = 0;
    uint16_t unused_66 = 0;
    uint16_t buffer_size = 0;
    std::array<uint8_t, 8> unused_70{};
    uint16_t pci_word_2 = 0;
    std::array<uint8_t, 4> flow_characters{};
    uint16_t unused_84 = 0;
    uint8_t flags = 0;
    std::array<uint8_t, 45> unused_87{};
    uint16_t pci_word_4 = 0;
    uint16_t pci_word_3 = 0;
    uint8_t pci_word_5 = 0;
    std::array<uint8_t, 263> unused_137{};
};
static_assert(sizeof(SerialStateBlock) == 400 && offsetof(SerialStateBlock, pci_word_2) == 78 &&
              offsetof(SerialStateBlock, flags) == 86 &&
              offsetof(SerialStateBlock, pci_word_4) == 132);
