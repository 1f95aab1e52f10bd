// How often a file that is there is read before the station takes it as unreadable.
#pragma once

// A file that is there and fails to read may well read at the next try.
constexpr int FILE_READ_TRIES = 3;
