/*
 * Renders a report into a numbered print file and queues that file for the spooler. The shared
 * queue block holds both the slots and the spooler's state: a slot is picked, the render program
 * fills its file, and only then is the slot marked queued and the spooler woken. A failed render
 * returns before that point and leaves the slot free.
 */
#include "exam/jobs/print_jobs.h"

#include "common/gate/client.h"
#include "common/records/paths.h"
#include "platform/programs.h"

namespace {

std::optional<int> print_free_slot(const PrintQueueBlock& queue) {
    for (int step = 0; step < PRINT_SLOTS; ++step) {
        // The search starts at the current slot and wraps, so slot 0 comes after the last one.
        const int slot = (queue.current_slot + step) % PRINT_SLOTS;
        if (!queue.slots[slot].waiting()) return slot;
    }
    return std::nullopt;
}

Failure print_render(const std::string& path, int slot, bool mono) {
    const int result = spawn_and_wait({PROGRAMS_DIR + (mono ? "MONOPRN" : "COLORPRN"), path,
                                       TEMP_DIR + print_file_name(slot)})
                           .code_or_minus_error();
    if (result == 0) return std::nullopt;
    return text_printf("colorprn error:%s %d .", result < 0 ? "DOS" : "", result);
}

void wake_spooler(PrintQueueBlock& queue) {
    // The remainder keeps just the state below the idle bit, so the comparison works whether or
    // not that bit was set. States other than waiting stay as they are.
    queue.spool_state %= SPOOL_IDLE_BIT;
    if (queue.spool_state == SPOOL_WAITING) queue.spool_state = SPOOL_FIND;
}

}  // namespace

Failure print_queue_report(const std::string& path, const PrintOptions& options) {
    PrintQueueBlock& queue = svc_print_queue();
    const std::optional<int> slot = print_free_slot(queue);
    if (!slot) return "Print queue is full";
    queue.slots[*slot].slot_state = SLOT_FREE;
    if (Failure failure = print_render(path, *slot, options.mono)) return failure;
    queue.slots[*slot] = {static_cast<uint8_t>(options.copies), SLOT_QUEUED};
    wake_spooler(queue);
    return std::nullopt;
}
