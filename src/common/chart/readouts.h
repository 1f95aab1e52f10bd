// The three-digit readouts under the charts. Each is drawn only when its value has changed.
#pragma once

#include "common/chart/lettering.h"
#include "common/link/sides.h"

// Before the first packet. A readout that shows nothing yet stays blank for it.
constexpr int NO_READING = -1;
constexpr int LARGEST_READING = 999;

struct Readout {
    Place place{};
    int low = 0;  // outside these the row below says UND or OVR
    int high = 0;
    int maximum = LARGEST_READING;  // above it the digits give way to OVR
    int shown = NO_READING;
};

constexpr BySide<Place> CUFF_READOUTS = {{219, 0}, {219, 41}};
constexpr BySide<Place> SCALED_READOUTS = {{219, 12}, {219, 53}};

void vga_draw_readout(Readout& readout, int value);

// A status value as a volume in cc.
void vga_draw_scaled_readout(Readout& readout, int status_value);

// Digits that can be read from the patient's side. It has no row for UND and OVR.
void vga_draw_big_readout(Readout& readout, int value);

// A dot beside each scaled readout. The higher side's turns magenta when they differ by 15 %.
void vga_draw_balance_marks(const Readout& right, const Readout& left);
