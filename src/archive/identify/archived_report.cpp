/*
 * Takes a report's bytes apart into texts, graphics, lines and channel titles. The header comes
 * first, since its offsets and counts say where each section lies. Every offset is checked against
 * the content, and a section that breaks off keeps the elements before the break and is marked as
 * not whole. The result holds copies, so the bytes can go once parsing is done.
 */
#include "archive/identify/archived_report.h"

#include "platform/files.h"

namespace {

using Content = std::span<const uint8_t>;

// Twice what the 16-bit counts of a report allow. A foreign file may be of any size.
constexpr uint64_t LARGEST_REPORT = 8 << 20;

// An offset past the end gives an empty span, where subspan on its own would be undefined.
Content from(Content content, uint64_t offset) {
    return content.subspan(std::min<uint64_t>(offset, content.size()));
}

// Stops at the first record that doesn't fit. If 10 are asked for and 7 fit, the section has 7
// elements and whole is false; a count of 0 gives an empty section that is whole.
template <ByteImage Record>
Section<Record> records_at(Content content, uint64_t offset, size_t count) {
    Section<Record> section;
    section.elements.reserve(count);
    for (size_t i = 0; i < count && section.whole; ++i) {
        const auto record = record_at<Record>(content, offset + i * sizeof(Record));
        if (record) section.elements.push_back(*record);
        section.whole = record.has_value();
    }
    return section;
}

// Text without a NUL ends after TEXT_ITEM_LONGEST characters or with the file, whichever comes
// first. An offset beyond the pool gives an empty string.
std::string text_at(Content pool, size_t offset) {
    const Content rest = from(pool, offset);
    const Content longest = rest.first(std::min(rest.size(), TEXT_ITEM_LONGEST));
    return {longest.begin(), std::ranges::find(longest, 0)};
}

Section<TextItem> texts_of(Content content, const ReportHeader& header) {
    const uint64_t index_offset = header.text_index_offset;
    const auto index = records_at<TextIndexEntry>(content, index_offset, header.text_count);
    // The pool starts right behind the index, at a place worked out from the header's count and
    // not from the entries that were read.
    const Content pool = from(content, index_offset + header.text_count * sizeof(TextIndexEntry));

    // Here whole speaks for the index alone. A text cut short in the pool doesn't clear it.
    Section<TextItem> texts{.whole = index.whole};
    texts.elements.reserve(index.elements.size());
    for (const TextIndexEntry& entry : index.elements) {
        texts.elements.push_back(
            {entry.x, entry.y, entry.attr, entry.pool_offset, text_at(pool, entry.pool_offset)});
    }
    return texts;
}

// The first block of lines in the chain.
Section<LineRecord> lines_of(Content content, const ReportHeader& header) {
    uint64_t offset = header.line_chain_offset;
    // A chain with more blocks than the file has bytes runs in a circle.
    for (size_t blocks = 0; offset != 0 && blocks < content.size(); ++blocks) {
        const auto block = record_at<LineBlockHeader>(content, offset);
        // An unreadable block ends the search just as the end marker does, and the result is then
        // an empty section that still counts as whole.
        if (!block || block->kind == LINE_BLOCK_END) break;
        if (block->kind == LINE_BLOCK_LINES) {
            return records_at<LineRecord>(content, offset + sizeof(LineBlockHeader), block->count);
        }
        // Blocks of other kinds are stepped over. An offset of 0 ends the chain.
        offset = block->next_offset;
    }
    return {};
}

}  // namespace

std::string_view ArchivedReport::title_at(size_t offset) const {
    // The view gets the pool's full size, so a title that lacks a NUL ends with the pool. The
    // result points into this report and is valid only as long as it is.
    const std::string_view pool(header.label_pool.data(), header.label_pool.size());
    const std::string_view rest = pool.substr(std::min(offset, pool.size()));
    return rest.substr(0, rest.find('\0'));
}

std::optional<ArchivedReport> archived_report_parse(Content content) {
    const auto header = record_at<ReportHeader>(content, 0);
    if (!header || header->magic != REPORT_MAGIC) return std::nullopt;
    return ArchivedReport{
        *header, texts_of(content, *header),
        records_at<GraphicIndexEntry>(content, header->graphic_index_offset, header->graphic_count),
        lines_of(content, *header)};
}

std::optional<ArchivedReport> archived_report_load(std::string_view path) {
    // A report is a few kilobytes, and one read of it all costs less than one for each section.
    File file = File::open(path);
    // At most 8 MiB are read, so a larger file is parsed from its first 8,388,608 bytes. Sections
    // that reach beyond them come out as not whole.
    std::vector<uint8_t> content(std::min(file.size(), LARGEST_REPORT));
    return file.read_exactly(content) ? archived_report_parse(content) : std::nullopt;
}
