// Any bytes as a .gph picture. It is the header logo, and is also placed as the input's start says.

#include "../tests/render/report_builder.h"
#include "rendering.h"

namespace {

// As high as the header logo may be. The printer draws each row of a picture in full, and any
// further row would be drawn by the same code.
constexpr int MOST_ROWS_DRAWN = 200;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzDrive drive;
    const std::span input(data, size);
    GraphicIndexEntry entry;
    if (size < sizeof entry) return 0;
    std::ranges::copy(input.first(sizeof entry), bytes_of(entry).begin());
    entry.file_name = HEADER_LOGO_NAME;
    entry.area.draw_height = std::min<int>(entry.area.draw_height, MOST_ROWS_DRAWN);
    File::create(GRAPHIC_DIR + entry.file_name.str()).write(input.subspan(sizeof entry));

    ReportBuilder report;
    report.graphics = {entry};
    render_report(report.bytes());
    return 0;
}
