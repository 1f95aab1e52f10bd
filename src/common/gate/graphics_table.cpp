/*
 * Gathers the linked graphics routines' addresses into one table. The initialisers go by position,
 * so they must keep GraphicsTable's member order; two routines of the same signature would swap
 * unnoticed.
 */
#include "common/gate/graphics_table.h"

const GraphicsTable GRAPHICS_LIBRARY = {
    graphics::putpixel,       graphics::putimage,
    graphics::lineto,         graphics::moveto,
    graphics::outtext,        graphics::outtextxy,
    graphics::rectangle,      graphics::bar,
    graphics::setcolor,       graphics::setfillstyle,
    graphics::settextjustify, graphics::settextstyle,
    graphics::line,           graphics::circle,
    graphics::cleardevice,    graphics::imagesize,
    graphics::setlinestyle,   graphics::setbkcolor,
    graphics::getimage,       graphics::textwidth,
    graphics::restorecrtmode, graphics::setgraphmode,
};
