// What the renderers' fuzz targets share: a drive C, and a report taken through both devices.
#pragma once

#include <cstdlib>
#include <filesystem>

#include "../tests/render/full_page.h"
#include "platform/vga.h"
#include "render/print/print_job.h"
#include "render/rows/composer.h"
#include "render/screen/screen_device.h"
#include "sample/installation.h"

struct FuzzDrive {
    std::string folder = std::filesystem::temp_directory_path() / "station-fuzz-XXXXXX";

    FuzzDrive() {
        if (mkdtemp(folder.data()) == nullptr || !install_bare_station(folder)) std::abort();
    }
    ~FuzzDrive() { std::filesystem::remove_all(folder); }
};

inline void render_report(std::span<const uint8_t> report) {
    constexpr std::string_view PATH = "C:\\DATA\\1.PDF";
    if (!File::create(PATH).write(report)) std::abort();
    Page page;
    if (page_read_file(PATH, page) != PageStatus::usable) return;

    int rows = 0;
    page_render(page, SCREEN_DEVICE, 0, [&](const Row& row) {
        rows += 1;
        for (const uint8_t pixel : row.pixels) {
            if (pixel > WHITE) std::abort();
        }
    });
    if (rows != 900 || !print_job_write(page, "C:\\TEMP\\00.PRT")) std::abort();
}
