// An archived report, taken apart into the elements of its page. Nothing in the file is trusted.
#pragma once

#include <optional>
#include <vector>

#include "common/records/report_file.h"

// A text of the page is read up to its NUL, or this far.
constexpr size_t TEXT_ITEM_LONGEST = 133;

struct TextItem {
    int x;
    int y;
    uint8_t attr;
    size_t pool_offset;
    std::string text;
};

template <class Element>
struct Section {
    std::vector<Element> elements;
    bool whole = true;  // else the file ends before the last of them
};

struct ArchivedReport {
    ReportHeader header;
    Section<TextItem> texts;
    Section<GraphicIndexEntry> graphics;
    Section<LineRecord> lines;

    // A channel's title; empty when the offset lies outside the label pool.
    std::string_view title_at(size_t offset) const;
};

// None unless the content starts with the whole header of a built page.
std::optional<ArchivedReport> archived_report_parse(std::span<const uint8_t> content);

// The same for a file; none too when it can't be read.
std::optional<ArchivedReport> archived_report_load(std::string_view path);
