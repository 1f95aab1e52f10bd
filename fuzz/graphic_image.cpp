// Any bytes as a .gph picture. It is the header logo, and is also placed as the input's start says.

#include "common/records/graphic_image.h"

#include "rendering.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzDrive drive;
    const std::span input(data, size);
    GraphicIndexEntry entry;
    if (size < sizeof entry) return 0;
    std::ranges::copy(input.first(sizeof entry), bytes_of(entry).begin());
    entry.file_name = HEADER_LOGO_NAME;
    File::create(GRAPHIC_DIR + entry.file_name.str()).write(input.subspan(sizeof entry));

    ReportBuilder report;
    report.graphics = {entry};
    render_report(report.bytes());
    return 0;
}
