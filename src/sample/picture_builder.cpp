/*
 * Encodes a picture as a header and rows of colour runs, each row preceded by its length in bytes.
 * The header is chosen first from the colours in use, because its mode decides how a run's byte is
 * divided between colour and length.
 */
#include "sample/picture_builder.h"

#include <set>

#include "common/records/graphic_image.h"
#include "common/records/report_file.h"

namespace {

GraphicImageHeader header_for(int width, int height, const ColourAt& colour_at) {
    std::set<uint8_t> inks;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) inks.insert(colour_at(x, y));
    }
    inks.erase(REPORT_WHITE);
    const bool several = inks.size() > 1;
    // Black gives way to other inks, and several records that there was more than one. Black with
    // red leaves red in both words with several set; red alone does the same with it clear.
    if (several) inks.erase(REPORT_BLACK);

    constexpr auto word = GraphicImageHeader::word;
    // With no ink, or more than two left, the header names none.
    if (inks.empty() || inks.size() > 2) return {word(width, 0, false), word(height, 0, false)};
    return {word(width, *inks.begin(), true), word(height, *inks.rbegin(), several)};
}

void append_count(std::vector<uint8_t>& bytes, size_t count) {
    // A byte of GRAPHIC_COUNT_GOES_ON means that more follows, so an exact multiple still needs a
    // closing 0, and a count of 0 is a single 0.
    bytes.insert(bytes.end(), count / GRAPHIC_COUNT_GOES_ON, GRAPHIC_COUNT_GOES_ON);
    bytes.push_back(count % GRAPHIC_COUNT_GOES_ON);
}

void append_run(std::vector<uint8_t>& row, const GraphicImageHeader& header, uint8_t colour,
                int length) {
    int field = 0;
    while (header.colour_code(field) != colour) ++field;
    const int all_ones = run_field_mask(header.mode());
    // A run has at least one pixel, so length - 1 is stored. If the mask is 7, a run of 5 stores
    // 4, and one of 10 stores 7 followed by a count of 2. A run of 8 also fills the field, so a
    // count of 0 has to follow.
    row.push_back(field << run_field_bits(header.mode()) | std::min(length - 1, all_ones));
    if (length - 1 >= all_ones) append_count(row, length - 1 - all_ones);
}

}  // namespace

// colour_at is asked more than once about a pixel and has to give the same answer each time.
std::vector<uint8_t> picture_file_bytes(int width, int height, const ColourAt& colour_at) {
    const GraphicImageHeader header = header_for(width, height, colour_at);
    std::vector<uint8_t> file(bytes_of(header).begin(), bytes_of(header).end());
    for (int y = 0; y < height; ++y) {
        std::vector<uint8_t> row;
        for (int x = 0, end = 0; x < width; x = end) {
            const uint8_t colour = colour_at(x, y);
            while (end < width && colour_at(end, y) == colour) ++end;
            append_run(row, header, colour, end - x);
        }
        // The row is built apart from the file because its length has to go before it.
        append_count(file, row.size());
        file.insert(file.end(), row.begin(), row.end());
    }
    return file;
}
