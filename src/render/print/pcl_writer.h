// Writes a print job for an HP PCL printer: compressed raster rows, with the texts between them.
#pragma once

#include <string>

#include "platform/files.h"
#include "render/rows/row.h"

struct PclWriter {
    File file;
    std::string buffer;
    bool failed = false;
};

// False when the file can't be created.
bool pcl_open(PclWriter& writer, std::string_view path);

void pcl_put_text(PclWriter& writer, const PageText& text);
void pcl_put_raster_row(PclWriter& writer, std::span<const uint8_t> dots);

// False when any of the job couldn't be written.
bool pcl_close(PclWriter& writer);
