// The page's layout: what each of its elements puts into the draw lists.
#pragma once

#include "render/page/page.h"
#include "render/rows/device.h"

// The objects refer to the page and to the device.
DrawLists page_build_objects(const Page& page, const Device& device);
