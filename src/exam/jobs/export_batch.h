// Handing reports to an outside export program, a batch at a time.
#pragma once

#include "common/gate/buttons.h"
#include "exam/store/exam_list.h"
#include "exam/store/failure.h"

struct ExportDestination {
    std::string program;
    std::string path;
    uint8_t code = 0;             // ExportCode bits
    std::string name;             // for the screen
    std::string_view path_field;  // as System Data names it
};

// Those of the two that have a program.
std::vector<ExportDestination> export_destinations(const SetupBlock& setup);

// Takes the destination's lock, waiting up to ten seconds for it, and empties the directories.
// `buttons` are polled meanwhile to keep the spooler going.
Failure export_lock_and_prepare(const ExportDestination& destination, const ButtonRecord* buttons,
                                File& lock);

Failure export_entry(const ExportDestination& destination, const CurrentPatientEntry& entry);

// Tells the program that the batch is over, and lets go of the lock.
void export_finish_batch(const ExportDestination& destination, File& lock);
