/*
 * Feeds queued jobs to the printer through a state machine that moves on by one state per
 * spool_step. A found job is opened, then alternates between reading a chunk and sending it until
 * the file ends, once for each copy, and is closed. The queue block is shared with the gate's
 * callers, while the progress within a job stays in spool. spool_install must come before the
 * steps and spool_finish after them, as they take over and restore the timer tick.
 */
#include "shell/drivers/spooler.h"

#include "common/records/paths.h"
#include "platform/bios.h"
#include "platform/files.h"

namespace {

constexpr int BYTES_PER_STEP = 2048;
constexpr int READ_ATTEMPTS = 3;
constexpr uint8_t STATUS_BITS = 0xF8;
constexpr uint8_t INVERTED_STATUS_BITS = 0x48;

struct Spooler {
    PrintQueueBlock queue;
    std::array<uint8_t, 4096> buffer{};
    // A view into buffer, which therefore may be refilled only once this is empty.
    std::span<const uint8_t> unsent;
    uint32_t offset = 0;  // of the next chunk in the job's file
    int failed_reads = 0;
    bool keep_sending = false;
    bool queue_cleared = true;
    InterruptHandler saved_tick = nullptr;
};

Spooler spool;
PrintQueueBlock& queue = spool.queue;

PrintSlot& current_slot() {
    return queue.slots[queue.current_slot % PRINT_SLOTS];
}

void note_status(uint8_t bios_status) {
    // Keeps the upper five bits and flips two of the status bits: 0x90 becomes 0x90 ^ 0x48 = 0xD8.
    queue.printer_status = (bios_status & STATUS_BITS) ^ INVERTED_STATUS_BITS;
}

void refresh_status() {
    note_status(bios_printer_status());
}

// A step ends at the next tick, however slow the printer is.
void spool_tick_isr() {
    spool.keep_sending = false;
    // The former handler is chained, so what ran on the tick before still runs.
    if (spool.saved_tick != nullptr) spool.saved_tick();
}

// During a study the module's line comes first.
SpoolState send() {
    spool.keep_sending = true;
    // One byte per step during a study, else up to 2048 or until the tick clears keep_sending.
    for (int budget = queue.study_running != 0 ? 1 : BYTES_PER_STEP;
         budget > 0 && spool.keep_sending; --budget) {
        if (spool.unsent.empty()) break;
        note_status(bios_printer_write(spool.unsent.front()));
        spool.unsent = spool.unsent.subspan(1);
        if (!queue.printer_ready()) {
            spool.queue_cleared = false;
            queue.changed = 1;
            return SPOOL_PRINTER_ERROR;
        }
    }
    return spool.unsent.empty() ? SPOOL_READ : SPOOL_SENDING;
}

SpoolState wait_for_printer() {
    // The slots are emptied once per error, so jobs queued later in the wait are kept.
    if (!spool.queue_cleared) queue.slots = {};
    spool.queue_cleared = true;
    // Judged by the status noted before the refresh, so a recovered printer is noticed one step
    // later.
    const bool ready = queue.printer_ready();
    refresh_status();
    return ready ? SPOOL_FIND : SPOOL_PRINTER_ERROR;
}

// No file stays open between steps. A passing error must not cut a job short, but a job that
// stays unreadable has to make way for the others.
SpoolState read_chunk() {
    File file = File::open(TEMP_DIR + print_file_name(queue.current_slot));
    if (file.status() == FileStatus::not_found) return SPOOL_CLOSE;
    file.seek(spool.offset);
    const std::optional<size_t> size = file.read(spool.buffer);
    // The first two failures leave the offset alone, so the next step reads the same chunk again.
    if (!size && ++spool.failed_reads < READ_ATTEMPTS) return SPOOL_READ;
    spool.failed_reads = 0;
    if (!file) return SPOOL_CLOSE;
    spool.unsent = std::span(spool.buffer).first(size.value_or(0));
    // The next open resumes here. With full reads, a file of 10000 bytes comes as 4096, 4096 and
    // 1808, and the empty read after them ends the copy.
    spool.offset += spool.unsent.size();
    if (!spool.unsent.empty()) return SPOOL_SENDING;
    if (current_slot().copies > 0) --current_slot().copies;
    // With copies at 2, the first pass leaves 1 and SPOOL_OPEN rewinds the file; the second leaves
    // 0 and closes the job.
    return current_slot().copies > 0 ? SPOOL_OPEN : SPOOL_CLOSE;
}

SpoolState close_job() {
    current_slot().slot_state = SLOT_DONE;
    queue.changed = 1;
    return SPOOL_FIND;
}

SpoolState find_job() {
    for (int i = 0; i < PRINT_SLOTS; ++i) {
        // Starts at the current slot and wraps: were there four slots, it would go 2, 3, 0, 1 from
        // slot 2.
        const int slot = (queue.current_slot + i) % PRINT_SLOTS;
        if (queue.slots[slot].slot_state != SLOT_QUEUED) continue;
        queue.slots[slot].slot_state = SLOT_PRINTING;
        queue.current_slot = slot;
        queue.changed = 1;
        return SPOOL_OPEN;
    }
    return SPOOL_WAITING;
}

uint8_t next_state(uint8_t state) {
    switch (state) {
    case SPOOL_SENDING: return send();
    case SPOOL_PRINTER_ERROR: return wait_for_printer();
    case SPOOL_OPEN: spool.offset = 0; return SPOOL_READ;
    case SPOOL_READ: return read_chunk();
    case SPOOL_CLOSE: return close_job();
    case SPOOL_FIND: return find_job();
    case SPOOL_STOPPED: return SPOOL_IDLE_BIT | SPOOL_FIND;
    case SPOOL_WAITING: queue.current_slot = 0; [[fallthrough]];
    // Waiting, like a state without a case of its own, lasts until spool_state is changed through
    // the shared block.
    default: refresh_status(); return state;
    }
}

}  // namespace

void spool_install() {
    queue = {.spool_state = SPOOL_IDLE_BIT | SPOOL_WAITING};
    refresh_status();
    // Saved before the vector is replaced, since spool_tick_isr calls it from the first tick on.
    spool.saved_tick = low_memory().vectors[VECTOR_TIMER_TICK];
    low_memory().vectors[VECTOR_TIMER_TICK] = spool_tick_isr;
}

void spool_step() {
    queue.spool_state = next_state(queue.spool_state);
}

void spool_finish() {
    const uint8_t state = queue.spool_state;
    if (state == SPOOL_SENDING || state == SPOOL_PRINTER_ERROR || state == SPOOL_READ)
        queue.spool_state = close_job();
    low_memory().vectors[VECTOR_TIMER_TICK] = spool.saved_tick;
}

PrintQueueBlock& print_queue() {
    return queue;
}
