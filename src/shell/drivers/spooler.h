// The printer spooler. It sends the queued jobs a little at a time, from inside the input poll.
#pragma once

#include "common/gate/print_queue.h"

void spool_install();
void spool_step();

// Ends the job that is being sent, and gives the timer tick back.
void spool_finish();

PrintQueueBlock& print_queue();
