// How a screen, a page or a whole run ends: the code of a button, and the program's exit code.
#pragma once

#include <cstdint>

enum Ending : int16_t {
    END_ACCEPT = 0,  // CAPTURE on a live screen, Next in a review
    END_EXIT = 1,
    END_NEXT = 2,
    END_BACK = 3,
    END_FAILED = 4,
    END_DO_OVER = 7,
    END_VIEW = 12,
};
