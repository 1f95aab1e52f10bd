// REFILL's two screens.
#pragma once

#include "acquire/kit/single/single.h"

// What both have: the title, the wide chart's graticule, the gain and the buttons.
void refill_screen(const Single& single, const ButtonRecord* buttons);

// Records until the chart is full, or until CAPTURE.
Ending refill_record(Single& single, const RefillRecord& record);

Ending refill_review(Single& single);
