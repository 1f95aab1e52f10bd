// The on-screen procedure timer: minutes and seconds in large digits, with alarms.
#pragma once

#include "common/gate/blocks.h"

// Stopped at 00:00, counting up, hidden and without alarms.
void ptimer_reset();

// Catches up with the shell's seconds counter.
ProcTimerBlock& shell_proc_timer();
