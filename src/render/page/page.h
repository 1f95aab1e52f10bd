// A report page as the renderers draw it: read from its file, checked and clamped.
#pragma once

#include <string_view>
#include <vector>

#include "common/records/report_file.h"
#include "render/page/line.h"

// Every offset and sample range lies inside its buffer. Coordinates may still be negative.
struct Page {
    ReportHeader header;
    std::vector<TextIndexEntry> text_index;
    std::vector<char> text_pool;
    std::vector<GraphicIndexEntry> graphic_index;
    std::vector<Line> lines;
};

enum class PageStatus : uint8_t { usable, unreadable, invalid };

// Every renderer's exit code for an unreadable report.
constexpr int EXIT_UNREADABLE_REPORT = 11;

PageStatus page_read_file(std::string_view path, Page& page);

// The text at an offset of a pool; empty from the pool's end on.
std::string_view page_pool_text(std::span<const char> pool, size_t offset);
