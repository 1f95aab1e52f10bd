// An installation to try the station on.
#pragma once

#include <string>

#include "common/link/firmware.h"
#include "common/records/setup_block.h"

// Works in the box: the touch transform fits its controllers, printing is mono, there is an Exit.
SetupBlock sample_setup();

FirmwareImage sample_firmware();

// Both write into an empty host folder, which becomes drive C. The bare station has the
// directories, the setup record, the firmware and the logo; the sample adds studies to take.
bool install_bare_station(const std::string& folder);
bool install_sample(const std::string& folder);
