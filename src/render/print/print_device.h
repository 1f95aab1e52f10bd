// The page at the printer's 300 dots to the inch. A dot of any colour but 0 prints black.
#pragma once

#include "render/rows/device.h"

// The raster starts this far above the page, and a text is sent this far above its own place.
constexpr int PRINT_LEAD_ROWS = 13;

constexpr uint8_t PRINT_INK = 1;

extern const Device PRINT_DEVICE;

void prow_add_waveform(DrawList& list, const ChannelSlot& slot, const ReportHeader& header);
void prow_add_line(DrawList& list, const Line& line);
