// Reads a .gph picture run by run, a small piece of its file at a time.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "common/records/graphic_image.h"
#include "platform/files.h"

struct PictureFile {
    File handle;
    bool unreadable = false;  // it is there, but an error kept some of it off the page
};

struct PictureReader {
    GraphicImageHeader header;
    std::shared_ptr<PictureFile> file;  // none when the buffer holds the whole picture
    std::vector<uint8_t> buffer;
    uint64_t buffer_start = 0;
    uint64_t position = 0;
    uint64_t row_end = 0;
    bool ended = false;  // the data ran out
};

// By name. However often a page shows a picture, it takes one file handle.
using PictureFiles = std::map<std::string, std::shared_ptr<PictureFile>>;

// A picture of C:\GRAPHIC\; none when it is missing, or has a name that could lead elsewhere.
std::optional<PictureReader> picture_open(PictureFiles& files, std::string_view name);

PictureReader picture_in_memory(std::span<const uint8_t> image);

// Drops what is left of the current row, and goes on by so many rows: 1 leads to the next.
void picture_advance(PictureReader& reader, int rows);

struct PictureRun {
    uint8_t colour_code;
    int64_t length;
};

// None at the end of the row.
std::optional<PictureRun> picture_next_run(PictureReader& reader);
