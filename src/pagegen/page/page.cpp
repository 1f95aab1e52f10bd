/*
 * Collects a page's texts, pictures and lines in four scratch files and joins them with the header
 * into one report. The scratch files must be created before anything is added. Each added item is
 * appended to its file and raises a count, and page_assemble uses those counts to work out how
 * many bytes to read back. Titles skip the files and go straight into the header's label pool. The
 * finished report holds the header, text index, text pool, graphic index and line blocks, in that
 * order.
 */
#include "pagegen/page/page.h"

#include "common/records/paths.h"

namespace {

const std::string TEXT_INDEX_PATH = TEMP_DIR + "TEXTI.TMP";
const std::string TEXT_POOL_PATH = TEMP_DIR + "TEXT.TMP";
const std::string GRAPHIC_INDEX_PATH = TEMP_DIR + "GRAPHICI.TMP";
const std::string LINES_PATH = TEMP_DIR + "VLINE.TMP";

bool create(File& file, const std::string& path) {
    file = File::create(path);
    return static_cast<bool>(file);
}

// The report grows first and the file is read into its new tail. A file with fewer than `size`
// bytes makes this fail.
bool append_scratch_file(std::vector<uint8_t>& report, const std::string& path, size_t size) {
    report.resize(report.size() + size);
    return File::open(path).read_exactly(std::span(report).last(size));
}

void append_line_block(std::vector<uint8_t>& report, LineBlockKind kind, uint16_t count) {
    // The offset counts from the start of the report, so everything before this block must already
    // be in it. It points past the records, which the caller appends next; for the closing block
    // it is the end of the report.
    const size_t next = report.size() + sizeof(LineBlockHeader) + count * sizeof(LineRecord);
    const LineBlockHeader block{.kind = kind, .count = count, .next_offset = next};
    std::ranges::copy(bytes_of(block), std::back_inserter(report));
}

}  // namespace

bool page_create_scratch_files(Page& page) {
    return create(page.scratch.text_index, TEXT_INDEX_PATH) &&
           create(page.scratch.text_pool, TEXT_POOL_PATH) &&
           create(page.scratch.graphic_index, GRAPHIC_INDEX_PATH) &&
           create(page.scratch.lines, LINES_PATH);
}

bool page_add_text(Page& page, int x, int y, uint8_t attr, std::string_view text) {
    // An offset that wrapped would put another text in this one's place.
    const uint64_t pool_offset = page.scratch.text_pool.size();
    if (pool_offset > UINT16_MAX) return false;

    const TextIndexEntry entry{.x = x, .y = y, .attr = attr, .pool_offset = pool_offset};
    // The count rises before the writes. If one fails, the index file is an entry short of the
    // count, so the page must be given up.
    page.header.text_count += 1;
    // The closing zero marks where the text ends, as the index entry holds only its start.
    return page.scratch.text_pool.write(bytes_of_text(std::string(text) + '\0')) &&
           page.scratch.text_index.write(bytes_of(entry));
}

bool page_add_graphic(Page& page, const GraphicIndexEntry& graphic) {
    page.header.graphic_count += 1;
    return page.scratch.graphic_index.write(bytes_of(graphic));
}

bool page_add_line(Page& page, const LineRecord& line) {
    ++page.line_count;
    return page.scratch.lines.write(bytes_of(line));
}

uint16_t page_add_title(Page& page, std::string_view title) {
    // The pool starts as zeros, and its last byte stays one.
    constexpr size_t LAST = LABEL_POOL_SIZE - 1;
    // An empty pool puts "ABC" at 0 and the next title at 4, after the zero. Once the pool is
    // full, each further title gets the offset of the last byte and reads as empty.
    const size_t offset = std::min(page.label_pool_length, LAST);
    page.label_pool_length =
        offset + title.copy(&page.header.label_pool[offset], LAST - offset) + 1;
    return offset;
}

std::optional<std::vector<uint8_t>> page_assemble(Page& page) {
    ReportHeader& header = page.header;
    const size_t text_index_size = header.text_count * sizeof(TextIndexEntry);
    // The pool has no count in the header, so its size must be taken while the file is still open.
    const size_t text_pool_size = page.scratch.text_pool.size();
    const size_t graphic_index_size = header.graphic_count * sizeof(GraphicIndexEntry);
    page.scratch = {};

    header.magic = REPORT_MAGIC;
    header.text_index_offset = REPORT_HEADER_SIZE;
    // The text pool directly follows the text index and has no offset field; its start follows
    // from text_count.
    header.graphic_index_offset = header.text_index_offset + text_index_size + text_pool_size;
    header.line_chain_offset = header.graphic_index_offset + graphic_index_size;

    // This copies the header, so its fields must all be final by now.
    std::vector<uint8_t> report(bytes_of(header).begin(), bytes_of(header).end());
    if (!append_scratch_file(report, TEXT_INDEX_PATH, text_index_size) ||
        !append_scratch_file(report, TEXT_POOL_PATH, text_pool_size) ||
        !append_scratch_file(report, GRAPHIC_INDEX_PATH, graphic_index_size)) {
        return std::nullopt;
    }
    if (page.line_count > 0) append_line_block(report, LINE_BLOCK_LINES, page.line_count);
    if (!append_scratch_file(report, LINES_PATH, page.line_count * sizeof(LineRecord))) {
        return std::nullopt;
    }
    append_line_block(report, LINE_BLOCK_END, 0);
    return report;
}
