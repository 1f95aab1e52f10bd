// How a job of the archive keeper ended. It is the program's exit code too.
#pragma once

#include <cstdint>

enum KeeperResult : uint8_t {
    KEEPER_DONE = 0,
    KEEPER_LEFT = 1,  // the operator left the reindexer, or the command line names no job
    KEEPER_FAILED = 4,
    KEEPER_OUT_OF_MEMORY = 6,
    KEEPER_BAD_FILE = 9,  // the archived report or the menu file
};
