/*
 * Loads a report file into a Page and makes its values fit for drawing. The header is read and
 * checked first, since its counts and offsets steer the reading of texts, graphics and lines. Bad
 * places and sizes are mostly replaced, while a wrong magic number, sample start or text offset
 * rejects the page. Read errors collect in the reader and are judged at the end.
 */
#include "render/page/page.h"

#include <set>

#include "platform/files.h"

namespace {

constexpr int Y_FOR_BELOW_THE_PAGE = 200;
constexpr int SAMPLE_ALIGNMENT = 8;
constexpr int FEWEST_SAMPLES = 2;
constexpr size_t TITLE_FIELD_SIZE = 133;
constexpr int64_t LARGEST_TEXT_SECTION = 30000;
constexpr size_t LONGEST_LINE_CHAIN = 0x10000;

// A file that ends early only has less on its page. One that the disk can't read has no page.
struct ReportReader {
    File file;
    // Once set it stays set; page_read_file looks at it after the last section.
    bool failed = false;

    // Gives the number of whole records read. What the file doesn't hold is left as it was.
    template <ByteImage Record>
    size_t read(uint64_t offset, std::span<Record> records) {
        file.seek(offset);
        const auto size =
            file.read({reinterpret_cast<uint8_t*>(records.data()), records.size_bytes()});
        failed = failed || !size;
        // The division drops a record that was cut off, though its first bytes may already have
        // been overwritten.
        return size.value_or(0) / sizeof(Record);
    }
};

// Control characters would be commands to the printer. The colour bytes below them stay.
void page_sanitize_text(std::span<char> field) {
    for (char& character : field) {
        if (character == '\0') return;
        // Bytes from 0x80 up are kept whether char is signed or not: they are either negative or
        // above the space.
        if (character > REPORT_BLACK && character < ' ') character = ' ';
    }
    // No terminator was found, so the last character gives way to one.
    if (!field.empty()) field.back() = '\0';
}

// A value that is too large becomes 0, not the limit; negative ones pass.
void zero_above(int limit, I16& value) {
    if (value > limit) value = 0;
}

void clamp_place(I16& x, I16& y) {
    zero_above(REPORT_PAGE_WIDTH - 1, x);
    if (y >= REPORT_PAGE_HEIGHT) y = Y_FOR_BELOW_THE_PAGE;
}

void check_patient(PatientBlock& patient) {
    page_sanitize_text(patient.title_line.chars);
    page_sanitize_text(patient.patient_name.chars);
    page_sanitize_text(patient.patient_id.chars);
    page_sanitize_text(patient.exam_date.chars);
    page_sanitize_text(patient.extra_field_1.chars);
    page_sanitize_text(patient.extra_field_2.chars);
    page_sanitize_text(patient.extra_field_3.chars);
    page_sanitize_text(patient.extra_field_4.chars);
}

void page_check_value_label(ValueLabel& label) {
    clamp_place(label.x, label.y);
    page_sanitize_text(label.text.chars);
}

// False when the slot makes the page invalid.
bool page_check_waveform(ChannelSlot& slot, std::span<char> label_pool) {
    clamp_place(slot.x, slot.y);
    const int first = slot.first_sample;
    if (first >= TEST_MAX_SAMPLES || first % SAMPLE_ALIGNMENT != 0) return false;
    // Keeps first + sample_count within TEST_MAX_SAMPLES and raises a count of 0 or 1 to two.
    slot.sample_count =
        std::clamp<int>(slot.sample_count, FEWEST_SAMPLES, TEST_MAX_SAMPLES - first);
    for (const size_t title : {slot.title_1, slot.title_2}) {
        // A title offset beyond the pool doesn't reject the page: it gives an empty field. Near
        // the pool's end the field is cut short.
        const auto rest = label_pool.subspan(std::min(title, label_pool.size()));
        page_sanitize_text(rest.first(std::min(rest.size(), TITLE_FIELD_SIZE)));
    }
    return true;
}

bool check_header(ReportHeader& header) {
    if (header.magic != REPORT_MAGIC) return false;
    check_patient(header.patient);
    for (ValueLabel& label : header.value_labels) page_check_value_label(label);
    for (ChannelSlot& slot : header.channels) {
        if (!page_check_waveform(slot, header.label_pool)) return false;
    }
    return true;
}

// False when a text lies beyond the pool.
bool read_texts(ReportReader& reader, Page& page) {
    const ReportHeader& header = page.header;
    if (header.text_count == 0) return true;
    // Signed and 64 bits wide, so that a graphic index lying before the text index gives a
    // negative pool size below, not a huge one.
    const int64_t index_offset = header.text_index_offset;
    const int64_t index_size = header.text_count * sizeof(TextIndexEntry);
    // The pool fills what is left between the two indexes. With 1000 bytes between them and 200
    // taken by entries, it has 800. The cap covers entries and pool together.
    const int64_t pool_size =
        std::min(header.graphic_index_offset - index_offset, LARGEST_TEXT_SECTION) - index_size;
    if (pool_size < 0) return false;

    page.text_index.resize(header.text_count);
    // New characters are zero, so text that a short file lacks reads as empty.
    page.text_pool.resize(pool_size);
    reader.read(index_offset, std::span(page.text_index));
    reader.read(index_offset + index_size, std::span(page.text_pool));
    for (TextIndexEntry& entry : page.text_index) {
        clamp_place(entry.x, entry.y);
        // An offset equal to the pool's size is allowed and gives an empty text; a larger one
        // would be out of range for subspan.
        if (entry.pool_offset > pool_size) return false;
        page_sanitize_text(std::span(page.text_pool).subspan(entry.pool_offset));
    }
    return true;
}

void check_graphic(GraphicIndexEntry& entry) {
    clamp_place(entry.x, entry.y);
    page_sanitize_text(entry.file_name.chars);
    zero_above(REPORT_PAGE_WIDTH, entry.area.src_x);
    zero_above(REPORT_PAGE_WIDTH, entry.area.draw_width);
    zero_above(REPORT_PAGE_HEIGHT, entry.area.src_rows_skipped);
    zero_above(REPORT_PAGE_HEIGHT, entry.area.draw_height);
    // The mirror image would leave the page on the left.
    if (entry.x < entry.area.draw_width + entry.mirror_x) entry.mirror = 0;
}

void read_graphics(ReportReader& reader, Page& page) {
    page.graphic_index.resize(page.header.graphic_count);
    reader.read(page.header.graphic_index_offset, std::span(page.graphic_index));
    for (GraphicIndexEntry& entry : page.graphic_index) check_graphic(entry);
}

// Only the chain's last block of lines is drawn.
LineBlockHeader last_line_block(ReportReader& reader, uint32_t offset) {
    LineBlockHeader last;
    std::set<uint32_t> visited;
    // Offsets come from the file, so the chain could loop; a block seen before ends the walk, as
    // does offset 0.
    while (offset != 0 && visited.size() < LONGEST_LINE_CHAIN && visited.insert(offset).second) {
        LineBlockHeader block;
        // A block that can't be read whole ends the chain, and the last lines found before it
        // still count.
        if (reader.read(offset, std::span(&block, 1)) == 0 || block.kind == LINE_BLOCK_END) break;
        if (block.kind == LINE_BLOCK_LINES) last = block;
        offset = block.next_offset;
    }
    return last;
}

// A block's records lie just before the block that it points to.
void read_lines(ReportReader& reader, Page& page) {
    const LineBlockHeader block = last_line_block(reader, page.header.line_chain_offset);
    const size_t size = block.count * sizeof(LineRecord);
    // Without this the unsigned subtraction below would wrap for records that would start before
    // the file does.
    if (size > block.next_offset) return;
    std::vector<LineRecord> records(block.count);
    // Shrinks to the records really read, so a short file yields no made-up lines.
    records.resize(reader.read(block.next_offset - size, std::span(records)));
    for (const LineRecord& record : records) page.lines.push_back(page_normalize_line(record));
}

}  // namespace

PageStatus page_read_file(std::string_view path, Page& page) {
    ReportReader reader{File::open(path)};
    // The header must be complete; later sections may be short.
    if (!reader.file.read_exactly(bytes_of(page.header))) return PageStatus::unreadable;
    if (!check_header(page.header) || !read_texts(reader, page)) return PageStatus::invalid;
    read_graphics(reader, page);
    read_lines(reader, page);
    // Reached only by a page that passed its checks: an invalid one has returned already, even if
    // a read failed too.
    return reader.failed ? PageStatus::unreadable : PageStatus::usable;
}

std::string_view page_pool_text(std::span<const char> pool, size_t offset) {
    // An offset past the end is pulled back to it, which gives an empty view.
    const auto rest = pool.subspan(std::min(offset, pool.size()));
    return {rest.begin(), std::ranges::find(rest, '\0')};
}
