// The page at screen scale: 640 x 900 pixels in the 16 colours.
#pragma once

#include "render/rows/device.h"

extern const Device SCREEN_DEVICE;

void row_add_waveform(DrawList& list, const ChannelSlot& slot, const ReportHeader& header);
void row_add_text(DrawList& list, const PageText& text);
