// Starting graphics, in the two programs that link the graphics library.
#pragma once

#include "common/gate/graphics_table.h"
#include "common/ui/text_8x14.h"

inline void start_graphics() {
    gfx_table = GRAPHICS_LIBRARY;
    txt_publish_font();
    gfx_setgraphmode();
    txt_load_font_pointer();
}
