// The report viewer: shows four bands of the page above a bar of buttons that scroll it.
#pragma once

#include "platform/programs.h"
#include "render/viewer/band_store.h"

// The whole program; gives its exit code.
int view_report(Arguments arguments, const BandFormat& format);
