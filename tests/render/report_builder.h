// Puts a report file together from its elements.
#pragma once

#include <string>
#include <vector>

#include "common/records/report_file.h"

// The two lowest bits are left 0 for the font class, which a test adds with |.
constexpr uint8_t BLACK_TEXT = 0x1C;
constexpr ClipWindow WHOLE_PAGE = {0, 0, 2399, 3149};

// Tests fill the header and lists, by the methods or directly, and bytes() lays them out. The
// references that picture() and line() return point into vectors, so they hold only until the next
// element of that kind is added.
struct ReportBuilder {
    ReportHeader header = {.magic = REPORT_MAGIC};
    std::vector<TextIndexEntry> texts;
    std::string text_pool;
    std::vector<GraphicIndexEntry> graphics;
    std::vector<LineRecord> lines;
    int channels_used = 0;
    int samples_used = 0;
    int label_pool_used = 1;  // a title at offset 0 stays empty

    // The entry holds the offset in the pool, not in the file. After "last" at 0, the next text
    // starts at 5; an empty one still takes a byte.
    void text(int x, int y, uint8_t attr, const std::string& text) {
        texts.push_back({x, y, attr, text_pool.size()});
        text_pool += text + '\0';
    }

    // The byte after the text is skipped, not written. "Left\r" at offset 1 puts the next title at
    // 7.
    uint16_t title(const std::string& text) {
        const int offset = label_pool_used;
        label_pool_used += text.copy(&header.label_pool.at(offset), text.size()) + 1;
        return offset;
    }

    ChannelSlot& channel(int x, int y, const std::vector<uint8_t>& samples, uint8_t flags = 0) {
        ChannelSlot& slot = header.channels.at(channels_used++);
        slot = {x, y, samples_used, samples.size(), 0, flags, NO_MARKER, NO_MARKER};
        std::ranges::copy(samples, header.sample_bytes.begin() + samples_used);
        // Rounded up to a multiple of 8, so that each channel starts on a byte of its own in the
        // header's marker bits, which hold one bit per sample: 10 samples take up 16.
        samples_used += (samples.size() + 7) / 8 * 8;
        return slot;
    }

    GraphicIndexEntry& picture(int x, int y, const char* name, int width, int height) {
        graphics.push_back({x, y, 0, name, 0, 0, {width, height, 0, 0, width, height}});
        return graphics.back();
    }

    LineRecord& line(int x1, int y1, int x2, int y2, int width = 1, int colour = REPORT_BLACK) {
        const uint8_t attr = width << LINE_WIDTH_SHIFT | colour;
        lines.push_back({x1, y1, x2, y2, WHOLE_PAGE, attr});
        return lines.back();
    }

    template <ByteImage Record>
    static void append(std::vector<uint8_t>& file, const Record& record) {
        for (const uint8_t byte : bytes_of(record)) file.push_back(byte);
    }

    // Works on a copy of the header, so a test can render, change the report and render again. The
    // factors 7, 36, 8 and 18 are the sizes of the records in the file, and the order of the
    // appends has to match the offsets.
    std::vector<uint8_t> bytes() const {
        ReportHeader whole = header;
        whole.text_index_offset = REPORT_HEADER_SIZE;
        whole.text_count = texts.size();
        whole.graphic_index_offset = REPORT_HEADER_SIZE + 7 * texts.size() + text_pool.size();
        whole.graphic_count = graphics.size();
        whole.line_chain_offset = whole.graphic_index_offset + 36 * graphics.size();

        std::vector<uint8_t> file;
        append(file, whole);
        for (const TextIndexEntry& entry : texts) append(file, entry);
        for (const char character : text_pool) append(file, character);
        for (const GraphicIndexEntry& entry : graphics) append(file, entry);
        // The file ends at the line chain's offset here. Skipping the block's 8-byte header and 18
        // bytes a line gives the end block; with one line it is 26 bytes further on.
        const uint32_t end_block = file.size() + 8 + 18 * lines.size();
        append(file, LineBlockHeader{LINE_BLOCK_LINES, 0, lines.size(), end_block});
        for (const LineRecord& record : lines) append(file, record);
        append(file, LineBlockHeader{LINE_BLOCK_END, 0, 0, end_block + 8});
        return file;
    }
};
