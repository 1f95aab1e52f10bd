/*
 * Drives the print queue inside a station's child and compares what the printer gets. A job is a
 * print file plus a slot marked as queued, and the queue then moves on in small steps taken within
 * svc_print_queue and svc_poll_input. So svc_print_queue returns the shared block and does work
 * too: a call made just to reach the block can advance a job.
 */
#include <gmock/gmock.h>

#include "common/gate/client.h"
#include "platform/bios.h"
#include "platform/clock.h"
#include "platform/host/machine.h"
#include "platform/host/peripherals.h"
#include "support/station.h"

namespace {

constexpr ButtonRecord NO_BUTTONS[] = {END_OF_BUTTONS};

void queue_job(const Station& station, int slot, const std::string& content, uint8_t copies) {
    station.write_text("C:\\TEMP\\" + print_file_name(slot), content);
    PrintQueueBlock& queue = svc_print_queue();
    queue.slots[slot] = {copies, SLOT_QUEUED};
    queue.spool_state &= ~SPOOL_IDLE_BIT;
    // Only a waiting queue is sent to look for work; one busy with another job keeps its state.
    if (queue.spool_state == SPOOL_WAITING) queue.spool_state = SPOOL_FIND;
}

void poll_until(SpoolState state) {
    for (const PrintQueueBlock& queue = svc_print_queue(); queue.spool_state != state;)
        svc_poll_input(NO_BUTTONS);
}

TEST(Spooler, SendsEachJobWithItsCopiesByteForByte) {
    Station station;
    std::string first(5000, '\0');
    // As 7 is odd, each run of 256 bytes holds all 256 values, zeros and control codes included.
    for (size_t i = 0; i < first.size(); ++i) first[i] = static_cast<char>(i * 7);
    const std::string second(4096, 'x');
    station.run_child("", [&] {
        queue_job(station, 98, first, 2);
        queue_job(station, 3, second, 3);
        poll_until(SPOOL_WAITING);
        EXPECT_EQ(svc_print_queue().slots[3].slot_state, SLOT_DONE);
    });
    EXPECT_EQ(station.read_text("C:\\PRINTER.PCL"), first + first + second + second + second);
}

TEST(Spooler, AStepEndsAfter2048BytesOrAtTheTickAndDuringAStudyAfterOne) {
    Station station;
    station.run_child("", [&] {
        int printed = 0;
        int milliseconds_a_byte = 0;
        peripherals().printer_write = [&](uint8_t) {
            ++printed;
            delay_ms(milliseconds_a_byte);
            return BIOS_PRINTER_SELECTED;
        };
        const auto step = [&] { return printed = 0, svc_print_queue(), printed; };
        queue_job(station, 0, std::string(4096, 'x'), 1);
        PrintQueueBlock& queue = svc_print_queue();
        while (queue.spool_state != SPOOL_SENDING) step();
        EXPECT_EQ(step(), 2048);
        milliseconds_a_byte = 5;
        // This step may begin anywhere within a tick, so its count isn't checked. The next one
        // gets a whole tick: about 55 ms at 5 ms a byte, or 11 bytes.
        step();
        EXPECT_NEAR(step(), 11, 1);
        queue.study_running = 1;
        EXPECT_EQ(step(), 1);
    });
}

TEST(Spooler, PaperOutEmptiesTheQueueAndPrintingWorksAgainAfterwards) {
    Station station;
    station.options.printer = station.beside("printer");
    ASSERT_EQ(symlink("/dev/full", station.options.printer.c_str()), 0);
    station.run_child("", [&] {
        queue_job(station, 0, "lost", 1);
        queue_job(station, 1, "lost too", 1);
        poll_until(SPOOL_PRINTER_ERROR);
        const PrintQueueBlock& queue = svc_print_queue();
        EXPECT_NE(queue.printer_status & PRINTER_PAPER_OUT, 0);
        EXPECT_TRUE(queue.slots[0].slot_state == SLOT_FREE &&
                    queue.slots[1].slot_state == SLOT_FREE);

        // The link to /dev/full made every write fail for lack of space. With it gone, the next
        // job can land in an ordinary file.
        unlink(station.options.printer.c_str());
        poll_until(SPOOL_WAITING);
        queue_job(station, 0, "printed", 1);
        poll_until(SPOOL_WAITING);
    });
    EXPECT_EQ(host_file_text(station.options.printer), "printed");
}

}  // namespace
