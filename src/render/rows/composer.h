// Produces a page row by row from the top, without ever holding it as a bitmap.
#pragma once

#include "render/page/page.h"
#include "render/rows/device.h"

// Hands `take` the page's blank rows, and then its own from `first_row` on. The page loses at its
// bottom what the blank rows take, so the number of rows is always the same. False when a picture
// could not be read.
bool page_render(const Page& page, const Device& device, int first_row,
                 const std::function<void(const Row&)>& take);
