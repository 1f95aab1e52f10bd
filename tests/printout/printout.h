// A print job decoded back into what comes out of the printer. Places are in dots of the page,
// blank rows at its top included.
#pragma once

#include <optional>
#include <string>

#include "support/scratch_drive.h"

// The raster starts so many rows above the page.
constexpr int RASTER_LEAD = 13;

struct PrintedText {
    int x = 0;
    int y = 0;
    int pitch = 0;  // dots for each character: 30, 25 or 18
    bool bold = false;
    bool underlined = false;
    std::string text;
};

struct Printout {
    std::vector<Bytes> rows;  // 300 bytes each; bit 7 is the leftmost dot
    std::vector<PrintedText> texts;

    // Of the raster; texts aren't part of it.
    bool ink(int x, int y) const;

    // The first text that contains these characters.
    std::optional<PrintedText> find(std::string_view text) const;

    // Raster and texts as a PNG in the folder that $STATION_SHOTS names, if it is set.
    void keep_picture(std::string_view name) const;
};

// A job that is cut off or malformed fails the test. The rows are unpacked by libtiff.
Printout decode_print_job(std::span<const uint8_t> job);
