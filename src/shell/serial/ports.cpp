/*
 * Opens, reads and closes serial ports through the driver client and reports failures on the
 * console. The IRQ chooses the way: a low one goes to the driver as it is, while one from
 * FIRST_PCI_IRQ up only selects a record in the PCI hardware file, whose five words then describe
 * the port. Each report waits for a key, so a failing call blocks until the operator answers.
 */
#include "shell/serial/ports.h"

#include <array>

#include "common/text/text.h"
#include "platform/console.h"
#include "platform/files.h"
#include "shell/keyboard/hook.h"
#include "shell/serial/driver_client.h"

namespace {

constexpr std::string_view PCI_PORT_FILE = "c:\\studies\\pci.hdw";
constexpr int FAILED = -1;

// An IRQ from 15 up means a PCI card. 15 to 17 pick the port's first record, 18 its second, ...
constexpr int FIRST_PCI_IRQ = 15;
constexpr int IRQ_OF_FIRST_RECORD = 17;

// PCI words 1 to 5; word 1 is the port.
using PciPortRecord = std::array<uint16_t, 5>;

// The file is hexadecimal digits in capitals; whatever is below "0" or above "F" is passed over.
std::optional<PciPortRecord> find_pci_record(std::span<const uint8_t> text, uint16_t port,
                                             int irq) {
    constexpr size_t WORD_DIGITS = 4;
    // One buffer serves all the records: four new digits shift the old word right out of its 16
    // bits, so it needs no clearing.
    PciPortRecord record{};
    size_t digits = 0;
    for (const uint8_t c : text) {
        if (c < '0' || c > 'F') continue;
        // Spaces and line ends vanish, so the digit count alone splits the text: 20 digits to a
        // record, four to a word. "03F8" builds up as 0, 3, 3F, 3F8.
        uint16_t& word = record[digits / WORD_DIGITS];
        word = word << 4 | (c >= 'A' ? c - 'A' + 10 : c & 0x0F);
        digits = (digits + 1) % (record.size() * WORD_DIGITS);
        // The count is back at 0 when a record is complete. irq drops only at a record of this
        // port: 18 fails at the first match and becomes 17, which the second match passes. A
        // record cut short at the end of the file is ignored.
        if (digits == 0 && record[0] == port && irq-- <= IRQ_OF_FIRST_RECORD) return record;
    }
    return std::nullopt;
}

int open_pci_port(uint16_t port, int irq) {
    File file = File::open(PCI_PORT_FILE);
    if (!file) {
        serial_report_error("Error opening PCI hardware info file");
        return FAILED;
    }
    std::vector<uint8_t> text(file.size());
    // A short read and a port without a fitting record end in the same message.
    const auto record = file.read_exactly(text) ? find_pci_record(text, port, irq) : std::nullopt;
    if (!record) {
        serial_report_error("Error reading PCI hardware info file");
        return FAILED;
    }
    const auto [p1, p2, p3, p4, p5] = *record;
    // The IRQ isn't passed on, as it has done its work in picking the record. Of word 5 only the
    // low byte goes to the driver, so 0x1234 would arrive as 0x34.
    const int handle = serdrv_open({.port = p1,
                                    .pci_word_5 = static_cast<uint8_t>(p5),
                                    .pci_word_2 = p2,
                                    .pci_word_4 = p4,
                                    .flags = SERIAL_PCI_FLAG,
                                    .pci_word_3 = p3});
    if (handle < 0) {
        serial_report_error(text_printf("PCI serial port open got %d from %x, %x, %x, %x, %x\n",
                                        handle, p5, p1, p2, p3, p4));
    }
    return handle;
}

}  // namespace

int serial_port_open(uint16_t port, int8_t irq) {
    // For example, port 0x3F8 with IRQ 4 goes directly to the driver, while IRQ 16 looks for the
    // port's first record in the file.
    if (irq >= FIRST_PCI_IRQ) return open_pci_port(port, irq);
    const SerialOpenBlock block{.port = port, .irq = static_cast<uint16_t>(irq)};
    const int handle = serdrv_open(block);
    if (handle < 0) {
        serial_report_error(text_printf("ISA serial port open got %d from 0, %x, %x, 0,0,0,0\n",
                                        handle, port, block.irq));
    }
    return handle;
}

void serial_port_close(int handle, const char* name) {
    // A port that failed to open can be closed like any other, so callers needn't keep track.
    if (handle < 0) return;
    if (const int status = serdrv_close(handle)) {
        serial_report_error(text_printf("%s port close got %d from %x", name, status, handle));
    }
}

std::optional<uint8_t> serial_port_read(int handle) {
    uint8_t byte = 0;
    return serdrv_read(handle, {&byte, 1}) == 1 ? std::optional(byte) : std::nullopt;
}

void serial_report_error(std::string_view message) {
    console_write("Error\n" + std::string(message) + "\n");
    keyboard_wait_for_key();
}
