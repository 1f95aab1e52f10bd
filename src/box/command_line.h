// The box's command line.
#pragma once

#include "box/box.h"

// Ends the process after --help, and on a mistake.
BoxOptions read_command_line(int argc, char** argv);
