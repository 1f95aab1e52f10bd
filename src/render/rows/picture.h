// Pictures, and the frame around a value, at the device's scale. Both are opaque.
#pragma once

#include "render/rows/device.h"
#include "render/rows/picture_reader.h"

// The part of the picture that the entry names, at the entry's place.
void row_add_gph(DrawList& list, const Device& device, PictureReader reader,
                 const GraphicIndexEntry& entry);

// The frame, with its top left corner at a place on the page.
void row_add_box(DrawList& list, const Device& device, int x, int y);
