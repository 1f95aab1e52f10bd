#include "render/print/pcl_writer.h"

#include <cstring>

#define ESC "\x1B"

namespace {

constexpr std::string_view RESET = ESC "E";

// clang-format off
constexpr std::string_view SET_UP =
    ESC "&l2a0o0l0e+120Z"      // letter, portrait, no perforation skip, no top margin, top offset
    ESC "&k5w0G"
    ESC "(10U"                 // symbol set PC-8
    ESC "(s0p10h12v0s0b3t2Q"   // fixed pitch, 10 to the inch, 12 point, upright, medium
    ESC "*rbC"                 // end raster graphics
    ESC "*t300R"               // 300 dots to the inch
    ESC "*p0y-13y2N"           // to the raster's first row
    ESC "*r2400s0A"            // start raster graphics, 2400 dots from the left edge
    ESC "&l8C"                 // vertical motion index
    ESC "*b2M";                // PackBits
// clang-format on

struct PrinterFont {
    std::string_view selection;
    int character_width;
};

constexpr PrinterFont CONDENSED = {ESC "(s16.67hT", 18};
constexpr std::array<PrinterFont, 4> FONT_OF_CLASS = {
    {{ESC "(s10h3T", 30}, {ESC "(s12h6T", 25}, CONDENSED, CONDENSED}};

constexpr size_t BUFFER_SIZE = 16384;
constexpr size_t LONGEST_RUN = 128;

using RasterRow = std::array<uint8_t, REPORT_PAGE_WIDTH / 8>;

void write_buffer(PclWriter& writer) {
    writer.failed = writer.failed || !writer.file.write(bytes_of_text(writer.buffer));
    writer.buffer.clear();
}

void pcl_put_string(PclWriter& writer, std::string_view text) {
    writer.buffer += text;
    if (writer.buffer.size() >= BUFFER_SIZE) write_buffer(writer);
}

// The printer takes a missing value as 0.
void pcl_put_decimal(PclWriter& writer, int value) {
    if (value != 0) pcl_put_string(writer, std::to_string(value));
}

// Eight dots at a time. The sum sets the top bit of every dot that isn't 0, and the product lines
// those bits up in its top byte.
RasterRow pack(std::span<const uint8_t> dots) {
    constexpr uint64_t EVERY_BYTE = 0x0101010101010101;
    constexpr uint64_t GATHER = 0x8040201008040201;
    RasterRow packed;
    for (size_t index = 0; index < packed.size(); ++index) {
        uint64_t eight = 0;
        std::memcpy(&eight, &dots[index * sizeof eight], sizeof eight);
        const uint64_t inked = (eight + 0x7F * EVERY_BYTE) >> 7 & EVERY_BYTE;
        packed[index] = inked * GATHER >> 56;
    }
    return packed;
}

// PackBits: a count of 1 - n repeats a byte n times, and one of n - 1 is followed by n bytes.
std::string compress(std::span<const uint8_t> bytes) {
    const auto repeats = [bytes](size_t at) {
        return at + 1 < bytes.size() && bytes[at] == bytes[at + 1];
    };
    std::string data;
    data.reserve(2 * bytes.size());
    for (size_t at = 0, length = 0; at < bytes.size(); at += length) {
        const size_t longest = std::min(LONGEST_RUN, bytes.size() - at);
        length = 1;
        if (repeats(at)) {
            while (length < longest && bytes[at + length] == bytes[at]) ++length;
            data += static_cast<char>(1 - length);
            data += static_cast<char>(bytes[at]);
        } else {
            while (length < longest && !repeats(at + length)) ++length;
            data += static_cast<char>(length - 1);
            for (const uint8_t byte : bytes.subspan(at, length)) data += static_cast<char>(byte);
        }
    }
    return data;
}

}  // namespace

bool pcl_open(PclWriter& writer, std::string_view path) {
    writer = {File::create(path)};
    pcl_put_string(writer, RESET);
    pcl_put_string(writer, SET_UP);
    return static_cast<bool>(writer.file);
}

void pcl_put_text(PclWriter& writer, const PageText& text) {
    const PrinterFont& font = FONT_OF_CLASS[text.attr & TEXT_CLASS_MASK];
    const bool bold = (text.attr & TEXT_BOLD) != 0;
    const bool underlined = (text.attr & TEXT_UNDERLINE) != 0;
    const int x = std::max(text.x, 0);
    std::string characters(text.text);
    std::erase_if(characters, is_colour_byte);

    pcl_put_string(writer, ESC "*p+50y");
    pcl_put_decimal(writer, x);
    pcl_put_string(writer, "X");
    pcl_put_string(writer, font.selection);
    if (bold) pcl_put_string(writer, ESC "(s3B");
    if (underlined) pcl_put_string(writer, ESC "&d0D");
    pcl_put_string(writer, characters);
    if (underlined) pcl_put_string(writer, ESC "&d@");
    if (bold) pcl_put_string(writer, ESC "(s0B");

    // With its cursor left at the right margin, a printer drops the raster rows that follow.
    const bool at_margin = x + std::ssize(characters) * font.character_width >= REPORT_PAGE_WIDTH;
    pcl_put_string(writer, at_margin ? ESC "*p0x-50Y" : ESC "*p-50Y");
}

void pcl_put_raster_row(PclWriter& writer, std::span<const uint8_t> dots) {
    const RasterRow packed = pack(dots);
    size_t size = packed.size();
    while (size > 0 && packed[size - 1] == 0) --size;
    const std::string data = compress(std::span(packed).first(size));
    pcl_put_string(writer, ESC "*b");
    pcl_put_decimal(writer, data.size());
    pcl_put_string(writer, "W");
    pcl_put_string(writer, data);
}

bool pcl_close(PclWriter& writer) {
    pcl_put_string(writer, RESET);
    write_buffer(writer);
    writer.file.close();
    return !writer.failed;
}
