// The rendered page, kept in nine files of 100 rows each so that the viewer can scroll through it.
#pragma once

#include <bitset>
#include <vector>

#include "platform/files.h"
#include "platform/vga.h"

constexpr int BAND_ROWS = 100;
constexpr int BAND_COUNT = 9;

// How a viewer lays out a band's file, and puts it on the screen.
struct BandFormat {
    std::span<const uint8_t> header;
    std::span<const uint8_t> trailer;

    // A row is stored as one bit for each pixel, once for each plane. A plane has a bit for each
    // colour, set if that colour's pixels are 1 in it.
    std::span<const uint16_t> planes;

    size_t (*file_size)();
    void (*show)(int y, std::span<const uint8_t> file);
};

struct BandStore {
    const BandFormat& format;
    int band = 0;  // the one being written
    int rows_left = BAND_ROWS;
    File file;
    std::vector<uint8_t> content;
    std::bitset<BAND_COUNT> stored;
};

// False when the band's file can't be created.
bool band_begin(BandStore& store);

// True when the row has completed its band.
bool band_put_row(BandStore& store, std::span<const uint8_t> pixels);

// A band that couldn't be stored leaves the screen as it is.
void band_show(const BandStore& store, int band, int y);
