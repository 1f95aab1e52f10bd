// Starting other programs. The shell stays resident meanwhile, and the caller redraws its screen.
#pragma once

#include <string>
#include <vector>

#include "platform/programs.h"

enum class Launch {
    touch_alignment,
    menu_configuration,
    splash,
    studies,
    printer_control,
    lookup,
    doppler_alignment,
    pressure_alignment,
    installer,
    temp_files,
    backup,
    restore,
};

// A program that doesn't start is passed over. The installer is followed by a restart of the PC.
void launch_program(Launch entry);

void launch_setup();
void launch_reindex();

// For the import program, which may ask for a window of its own.
SpawnResult launch_with_window_mode(const std::vector<std::string>& arguments);

void run_date_time();

// Packing the protocols and the menu onto the floppy, and back.
void study_config_backup();
void study_config_restore();
