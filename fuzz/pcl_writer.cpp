// Any bytes as the raster rows and the texts of a print job. What the printer is sent gives back
// every row's dots and every text with its place and its type, in the order they were put.

#include "render/print/pcl_writer.h"

#include <cstdlib>

#include "inputs.h"
#include "rendering.h"

#define ESC "\x1B"

namespace {

constexpr std::string_view JOB_PATH = "C:\\TEMP\\00.PRT";
constexpr std::string_view RESET = ESC "E";
constexpr int LONGEST_RUN = 128;
constexpr std::array FONT_OF_CLASS = {ESC "(s10h3T", ESC "(s12h6T", ESC "(s16.67hT",
                                      ESC "(s16.67hT"};

using namespace pcl_input;

// A row buffer's colours are below the line mark.
constexpr uint8_t DOT_COLOURS = 0x3F;

struct Item {
    bool is_text = false;
    uint8_t attr = 0;  // a row's colour, or a text's attribute
    int x = 0;
    std::string characters;
    std::vector<uint8_t> bits;  // of a row
};

void require(bool holds) {
    if (!holds) std::abort();
}

std::span<const uint8_t> take(std::span<const uint8_t>& input, size_t count) {
    const auto taken = input.first(std::min(count, input.size()));
    input = input.subspan(taken.size());
    return taken;
}

// The page reader has put blanks in place of the control characters.
std::string text_of(std::span<const uint8_t> bytes) {
    std::string text(bytes.begin(), bytes.end());
    for (char& character : text) {
        if (character == '\0' || (character > REPORT_BLACK && character < ' ')) character = ' ';
    }
    return text;
}

Item next_item(std::span<const uint8_t>& input) {
    const uint8_t kind = take(input, 1)[0];
    if ((kind & IS_TEXT) == 0) {
        const auto bits = take(input, ROW_BYTES);
        return {.attr = static_cast<uint8_t>((kind & DOT_COLOURS) | 1),
                .bits{bits.begin(), bits.end()}};
    }
    TextStart start{};
    std::ranges::copy(take(input, sizeof start), bytes_of(start).begin());
    return {.is_text = true,
            .attr = start.attr,
            .x = start.x,
            .characters = text_of(take(input, start.length))};
}

void put(PclWriter& writer, const Item& item) {
    if (item.is_text) return pcl_put_text(writer, {item.x, 0, item.attr, item.characters});
    std::vector<uint8_t> dots(REPORT_PAGE_WIDTH);
    for (size_t dot = 0; dot < item.bits.size() * 8; ++dot) {
        if (bit_at(item.bits, dot)) dots[dot] = item.attr;
    }
    pcl_put_raster_row(writer, dots);
}

// Takes `expected` off the front of the job.
void expect(std::string_view& job, std::string_view expected) {
    require(job.starts_with(expected));
    job.remove_prefix(expected.size());
}

// A number is sent as its digits, with no leading zero, and 0 as none.
int decimal(std::string_view& job) {
    const size_t digits = std::min(job.find_first_not_of("0123456789"), job.size());
    require(digits == 0 || job[0] != '0');
    int value = 0;
    for (const char digit : job.substr(0, digits)) value = value * 10 + digit - '0';
    job.remove_prefix(digits);
    return value;
}

// PackBits. A literal run never holds two equal neighbours: they would have been a repeat.
std::vector<uint8_t> unpacked(std::string_view data) {
    std::vector<uint8_t> bytes;
    while (!data.empty()) {
        const int count = static_cast<int8_t>(data[0]);
        require(count != -LONGEST_RUN && data.size() >= 2);
        if (count < 0) {
            bytes.insert(bytes.end(), 1 - count, data[1]);
            data.remove_prefix(2);
            continue;
        }
        require(data.size() >= static_cast<size_t>(count) + 2);
        const std::string_view literal = data.substr(1, count + 1);
        require(std::ranges::adjacent_find(literal) == literal.end());
        bytes.insert(bytes.end(), literal.begin(), literal.end());
        data.remove_prefix(literal.size() + 1);
    }
    return bytes;
}

// The row's bits, without the zero bytes at its end.
void check_row(std::string_view& job, const Item& item) {
    std::vector<uint8_t> bits = item.bits;
    while (!bits.empty() && bits.back() == 0) bits.pop_back();
    expect(job, ESC "*b");
    const size_t size = decimal(job);
    expect(job, "W");
    require(job.size() >= size && unpacked(job.substr(0, size)) == bits);
    job.remove_prefix(size);
}

void check_text(std::string_view& job, const Item& item) {
    const bool bold = (item.attr & TEXT_BOLD) != 0;
    const bool underlined = (item.attr & TEXT_UNDERLINE) != 0;
    std::string characters = item.characters;
    std::erase_if(characters, is_colour_byte);

    expect(job, ESC "*p+50y");
    require(decimal(job) == std::max(item.x, 0));
    expect(job, "X");
    expect(job, FONT_OF_CLASS[item.attr & TEXT_CLASS_MASK]);
    if (bold) expect(job, ESC "(s3B");
    if (underlined) expect(job, ESC "&d0D");
    expect(job, characters);
    if (underlined) expect(job, ESC "&d@");
    if (bold) expect(job, ESC "(s0B");
    // A text that reaches the right margin also takes the cursor back to the left edge.
    expect(job, ESC "*p");
    if (job.starts_with("0x")) job.remove_prefix(2);
    expect(job, "-50Y");
}

std::string read_job() {
    File file = File::open(JOB_PATH);
    std::string job(file.size(), '\0');
    require(file.read_exactly({reinterpret_cast<uint8_t*>(job.data()), job.size()}));
    return job;
}

// A job without rows or texts: the set-up, and the reset that ends it.
std::string empty_job() {
    PclWriter writer;
    require(pcl_open(writer, JOB_PATH) && pcl_close(writer));
    std::string job = read_job();
    require(job.ends_with(RESET));
    return job;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzDrive drive;
    static const std::string empty = empty_job();

    std::vector<Item> items;
    for (std::span input(data, size); !input.empty();) items.push_back(next_item(input));
    PclWriter writer;
    require(pcl_open(writer, JOB_PATH));
    for (const Item& item : items) put(writer, item);
    require(pcl_close(writer));

    const std::string whole = read_job();
    std::string_view job = whole;
    expect(job, std::string_view(empty).substr(0, empty.size() - RESET.size()));
    for (const Item& item : items) item.is_text ? check_text(job, item) : check_row(job, item);
    require(job == RESET);
    return 0;
}
