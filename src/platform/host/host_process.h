// Outside programs: host executables that lie on a drive.
#pragma once

#include <string>

#include "platform/programs.h"

// An ELF file or a script with a "#!" line.
bool is_host_executable(const std::string& host_path);

// No shell is in between, so the arguments arrive as they are.
SpawnResult run_host_process(const std::string& host_path, Arguments arguments);
