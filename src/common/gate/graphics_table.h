// The graphics routines that the shell lends, and the gfx_ thunks through which programs call them.
// For their arguments see platform/graphics.h.
#pragma once

#include "platform/graphics.h"

// The order of the members is a contract between programs: svc_bind copies the shell's table
// whole, so a child built with another order would call the wrong routines. A new routine needs a
// member here, a thunk below and an initialiser at the same position in GRAPHICS_LIBRARY; a last
// member without an initialiser would be null.
struct GraphicsTable {
    decltype(&graphics::putpixel) putpixel;
    decltype(&graphics::putimage) putimage;
    decltype(&graphics::lineto) lineto;
    decltype(&graphics::moveto) moveto;
    decltype(&graphics::outtext) outtext;
    decltype(&graphics::outtextxy) outtextxy;
    decltype(&graphics::rectangle) rectangle;
    decltype(&graphics::bar) bar;
    decltype(&graphics::setcolor) setcolor;
    decltype(&graphics::setfillstyle) setfillstyle;
    decltype(&graphics::settextjustify) settextjustify;
    decltype(&graphics::settextstyle) settextstyle;
    decltype(&graphics::line) line;
    decltype(&graphics::circle) circle;
    decltype(&graphics::cleardevice) cleardevice;
    // As in the BGI, this gives the bytes that getimage needs for its buffer, so it is called
    // first.
    decltype(&graphics::imagesize) imagesize;
    decltype(&graphics::setlinestyle) setlinestyle;
    decltype(&graphics::setbkcolor) setbkcolor;
    decltype(&graphics::getimage) getimage;
    decltype(&graphics::textwidth) textwidth;
    decltype(&graphics::restorecrtmode) restorecrtmode;
    decltype(&graphics::setgraphmode) setgraphmode;
};

// The library itself, which only STATION and SETUP link.
extern const GraphicsTable GRAPHICS_LIBRARY;

// The program's own copy of the table. svc_bind fills it; STATION and SETUP do so themselves.
inline GraphicsTable gfx_table{};

// Each thunk is a reference to a member, not a copy of its pointer, so it follows gfx_table when
// that is filled at run time. Until then it reads a null pointer and must not be called. The const
// keeps callers from changing the table through it.
inline constexpr const auto& gfx_putpixel = gfx_table.putpixel;
inline constexpr const auto& gfx_putimage = gfx_table.putimage;
inline constexpr const auto& gfx_lineto = gfx_table.lineto;
inline constexpr const auto& gfx_moveto = gfx_table.moveto;
inline constexpr const auto& gfx_outtext = gfx_table.outtext;
inline constexpr const auto& gfx_outtextxy = gfx_table.outtextxy;
inline constexpr const auto& gfx_rectangle = gfx_table.rectangle;
inline constexpr const auto& gfx_bar = gfx_table.bar;
inline constexpr const auto& gfx_setcolor = gfx_table.setcolor;
inline constexpr const auto& gfx_setfillstyle = gfx_table.setfillstyle;
inline constexpr const auto& gfx_settextjustify = gfx_table.settextjustify;
inline constexpr const auto& gfx_settextstyle = gfx_table.settextstyle;
inline constexpr const auto& gfx_line = gfx_table.line;
inline constexpr const auto& gfx_circle = gfx_table.circle;
inline constexpr const auto& gfx_cleardevice = gfx_table.cleardevice;
inline constexpr const auto& gfx_imagesize = gfx_table.imagesize;
inline constexpr const auto& gfx_setlinestyle = gfx_table.setlinestyle;
inline constexpr const auto& gfx_setbkcolor = gfx_table.setbkcolor;
inline constexpr const auto& gfx_getimage = gfx_table.getimage;
inline constexpr const auto& gfx_textwidth = gfx_table.textwidth;
// As in the BGI, this one leaves graphics for the earlier text mode, and setgraphmode returns and
// clears the screen, so everything has to be drawn again.
inline constexpr const auto& gfx_restorecrtmode = gfx_table.restorecrtmode;
inline constexpr const auto& gfx_setgraphmode = gfx_table.setgraphmode;
