// What the renderers' fuzz targets share: a drive C in memory, and a report drawn row by row for
// the screen and for the printer, as the viewers and the print job get it.
#pragma once

#include <cstdlib>
#include <cstring>

#include "common/records/graphic_image.h"
#include "common/records/paths.h"
#include "platform/host/drives.h"
#include "render/print/print_device.h"
#include "render/rows/composer.h"
#include "render/screen/screen_device.h"
#include "sample/installation.h"
#include "sample/picture_builder.h"
#include "sample/pictures.h"
#include "scratch_folder.h"

// The pictures that the seeds' reports name, small: a picture of any size is drawn by the same
// code, and the graphic_image target has the large ones.
constexpr int STAND_IN_SIZE = 40;
constexpr std::array STAND_IN_PICTURES = {
    HEADER_LOGO_NAME, LEG_PICTURE, std::string_view("limb.gph"), std::string_view("four.gph"),
    std::string_view("eight.gph")};

// Drive C, with the stand-in pictures.
struct FuzzDrive {
    ScratchFolder folder;

    FuzzDrive() {
        if (!install_bare_station(folder.path)) std::abort();
        int colours = 0;
        for (const std::string_view name : STAND_IN_PICTURES) {
            // Two, four and eight colours in turn.
            const int inks = std::array{1, 3, 7}[colours++ % 3];
            const auto colour_at = [inks](int x, int y) { return (x / 4 + y / 3) % (inks + 1); };
            const auto image = picture_file_bytes(STAND_IN_SIZE, STAND_IN_SIZE, colour_at);
            if (!File::create(GRAPHIC_DIR + std::string(name)).write(image)) std::abort();
        }
    }
};

// The bits set in any of the pixels. Left out of the coverage and the address checks, eight pixels
// at a time: it has no branch worth finding, and traced byte by byte it took most of the time of
// each input.
__attribute__((no_sanitize("address", "coverage"))) inline uint8_t any_bits(
    std::span<const uint8_t> row) {
    const uint8_t* const pixels = row.data();
    const size_t size = row.size();
    uint64_t seen = 0;
    size_t at = 0;
    for (; at + sizeof seen <= size; at += sizeof seen) {
        uint64_t eight;
        std::memcpy(&eight, pixels + at, sizeof eight);
        seen |= eight;
    }
    for (; at < size; ++at) seen |= pixels[at];
    for (size_t shift = sizeof seen * 4; shift >= 8; shift /= 2) seen |= seen >> shift;
    return seen;
}

// Every row that a device takes. On the screen each pixel is one of the 16 colours, and no line's
// mark is left; the printer's rows are too many to look at every dot.
inline void check_rows(const Page& page, const Device& device, int first_row, int expected) {
    constexpr uint8_t OUTSIDE_THE_COLOURS = 0xF0;
    const bool on_screen = &device == &SCREEN_DEVICE;
    int rows = 0;
    page_render(page, device, first_row, [&](const Row& row) {
        rows += 1;
        if (on_screen && (any_bits(row.pixels) & OUTSIDE_THE_COLOURS) != 0) std::abort();
    });
    if (rows != expected) std::abort();
}

inline void render_report(std::span<const uint8_t> report) {
    constexpr std::string_view PATH = "C:\\DATA\\1.PDF";
    constexpr int SCREEN_ROWS = 900;
    constexpr int PRINT_ROWS = PRINT_LEAD_ROWS + REPORT_PAGE_HEIGHT;
    if (!File::create(PATH).write(report)) std::abort();
    Page page;
    if (page_read_file(PATH, page) != PageStatus::usable) return;
    check_rows(page, SCREEN_DEVICE, 0, SCREEN_ROWS);
    check_rows(page, PRINT_DEVICE, -PRINT_LEAD_ROWS, PRINT_ROWS);
}
