// The print queue in the shell's data: the exam manager enters jobs, the spooler sends them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/text/text.h"

constexpr int PRINT_SLOTS = 99;

enum SlotState : uint8_t { SLOT_FREE, SLOT_QUEUED, SLOT_PRINTING, SLOT_DONE };

enum SpoolState : uint8_t {
    SPOOL_SENDING,
    SPOOL_PRINTER_ERROR,
    SPOOL_OPEN,
    SPOOL_READ,
    SPOOL_CLOSE,
    SPOOL_FIND,
    SPOOL_WAITING,
    SPOOL_STOPPED,
    SPOOL_IDLE_BIT = 0x08,  // while it is set the spooler does nothing
};

enum PrinterStatus : uint8_t {
    PRINTER_NO_ERROR = 0x08,
    PRINTER_SELECTED = 0x10,
    PRINTER_PAPER_OUT = 0x20,
    PRINTER_READY_MASK = 0x38,
};

struct PrintSlot {
    uint8_t copies = 0;
    SlotState slot_state = SLOT_FREE;

    bool waiting() const { return slot_state == SLOT_QUEUED || slot_state == SLOT_PRINTING; }
};

struct PrintQueueBlock {
    uint8_t study_running = 0;
    uint8_t current_slot = 0;
    uint8_t changed = 0;  // set by the spooler, cleared by the reader
    uint8_t spool_state = 0;
    uint8_t printer_status = 0;
    std::array<PrintSlot, PRINT_SLOTS> slots{};

    bool printer_ready() const {
        return (printer_status & PRINTER_READY_MASK) == (PRINTER_SELECTED | PRINTER_NO_ERROR);
    }
};
static_assert(sizeof(PrintQueueBlock) == 203);

// The job's file in C:\TEMP\, bare.
inline std::string print_file_name(int slot) {
    return text_printf("%02d.PRT", slot);
}
