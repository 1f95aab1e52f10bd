#include "render/print/print_job.h"

#include "render/print/pcl_writer.h"
#include "render/print/print_device.h"
#include "render/rows/composer.h"

namespace {

bool write_job(const Page& page, std::string_view path) {
    PclWriter writer;
    if (!pcl_open(writer, path)) return false;
    const bool whole = page_render(page, PRINT_DEVICE, -PRINT_LEAD_ROWS, [&](const Row& row) {
        for (const PageText& text : row.texts) pcl_put_text(writer, text);
        pcl_put_raster_row(writer, row.pixels);
    });
    return pcl_close(writer) && whole;
}

}  // namespace

// Nobody may print half a report, or an older job in its place.
bool print_job_write(const Page& page, std::string_view path) {
    if (write_job(page, path)) return true;
    file_remove(path);
    return false;
}
