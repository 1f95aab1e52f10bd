/*
 * Draws run-length coded pictures at the device's scale, one device row per call. Setup moves the
 * reader to the first wanted row; the handler then paints that row's runs, mirrors them if asked,
 * and moves the reader on by the device's row steps. Widths and heights are counted in the
 * picture's own columns and rows, positions in device pixels. The frame around a value is a small
 * picture built in memory, which takes the same path.
 */
#include "render/rows/picture.h"

namespace {

// Any other mode draws the picture as it is.

constexpr int BOX_WIDTH = 138;
constexpr int BOX_HEIGHT = 72;
constexpr int BOX_EDGE = 9;
constexpr int BOX_COLOUR = 1;

const std::vector<uint8_t> VALUE_BOX_IMAGE = [] {
    constexpr uint8_t INK = 1 << run_field_bits(GraphicMode::two_colours);
    constexpr uint8_t LONG_RUN = run_field_mask(GraphicMode::two_colours);
    constexpr uint8_t SIDE = INK | (BOX_EDGE - 1);
    const GraphicImageHeader header = {GraphicImageHeader::word(BOX_WIDTH, BOX_COLOUR, true),
                                       BOX_HEIGHT};
    std::vector<uint8_t> image(bytes_of(header).begin(), bytes_of(header).end());
    for (int y = 0; y < BOX_HEIGHT; ++y) {
        if (y < BOX_EDGE || y >= BOX_HEIGHT - BOX_EDGE) {
            // A row is its byte count and then its runs. A full length field adds the next byte,
            // and one more pixel is always implied: LONG_RUN + (137 - LONG_RUN) + 1 = 138.
            image.insert(image.end(), {2, INK | LONG_RUN, BOX_WIDTH - 1 - LONG_RUN});
        } else {
            // The runs are 9, 120 and 9 pixels. The middle one's field, 119, must stay below
            // LONG_RUN, or the next byte would be read as its extension.
            image.insert(image.end(), {3, SIDE, BOX_WIDTH - 2 * BOX_EDGE - 1, SIDE});
        }
    }
    return image;
}();

struct Picture {
    const Device& device;
    PictureReader reader;
    int column;
    int columns_skipped;
    int columns_drawn;
    int rows_left;
    uint8_t mirror;
    int mirror_gap;
    int row_phase = 0;
};

// How many of a row's first source columns the device shows.
int pixels_for(const Device& device, int columns) {
    // With 2 pixels for 5 dots and columns 0 and 2 shown, 8 columns give 2 for the full period and
    // 2 for the three columns left over, so 4.
    const int period = device.across.dots;
    const auto in_last_period = [&](int kept) { return kept < columns % period; };
    return columns / period * device.across.pixels +
           std::ranges::count_if(device.picture_columns, in_last_period);
}

// Gives the number of pixels drawn.
int draw_runs(Picture& picture, Row& row) {
    int pixels = 0;
    // Starts below zero, so that skipped columns clamp to no pixels: with 10 skipped, a first run
    // of 25 draws 15 columns.
    for (int64_t taken = -picture.columns_skipped; taken < picture.columns_drawn;) {
        const auto run = picture_next_run(picture.reader);
        if (!run) break;
        taken += run->length;
        // Scaling the end of each run, and not its length, lets neighbouring runs meet without
        // gaps.
        const int end =
            pixels_for(picture.device, std::clamp<int64_t>(taken, 0, picture.columns_drawn));
        // Pixel 0 stays at `column` and the others go to its left: pixels 3 and 4 land at -3 and
        // -4.
        const int left = picture.mirror == MIRROR_INSTEAD ? 1 - end : pixels;
        row.fill(picture.column + left, end - pixels, picture.device.colours[run->colour_code]);
        pixels = end;
    }
    return pixels;
}

void draw_mirror_image(const Picture& picture, int pixels, Row& row) {
    const int right_edge = picture.column - 1 - picture.mirror_gap;
    for (int pixel = 0; pixel < pixels; ++pixel) {
        const int from = picture.column + pixel;
        // Copies what draw_runs has just painted, so it must follow it in the same row.
        if (row.holds(from)) row.put(right_edge - pixel, row.pixels[from]);
    }
}

ObjectState row_draw_gph(Picture& picture, Row& row) {
    const int pixels = draw_runs(picture, row);
    // Also reached after the last row of the data: moving on from there ends the reader, and the
    // next call draws nothing.
    if (picture.reader.ended) return ObjectState::finished;
    if (picture.mirror == MIRROR_BESIDE) draw_mirror_image(picture, pixels, row);

    const int step = picture.device.picture_row_steps[picture.row_phase];
    picture.row_phase ^= 1;
    picture.rows_left -= step;
    picture_advance(picture.reader, step);
    return active_while(picture.rows_left > 0);
}

}  // namespace

void row_add_gph(DrawList& list, const Device& device, PictureReader reader,
                 const GraphicIndexEntry& entry) {
    const PictureArea& area = entry.area;
    // The extra step enters the first wanted row, as no run can be read before a row's byte count
    // has been.
    picture_advance(reader, std::max<int>(area.src_rows_skipped, 0) + 1);
    list.add(device.down.of(entry.y),
             Picture{.device = device,
                     .reader = std::move(reader),
                     .column = device.across.of(entry.x),
                     .columns_skipped = std::max<int>(area.src_x, 0),
                     .columns_drawn = std::max<int>(area.draw_width, 0),
                     .rows_left = area.draw_height,
                     .mirror = entry.mirror,
                     .mirror_gap = device.across.of(entry.mirror_x)},
             row_draw_gph);
}

void row_add_box(DrawList& list, const Device& device, int x, int y) {
    row_add_gph(list, device, picture_in_memory(VALUE_BOX_IMAGE),
                {.x = x, .y = y, .area = {.draw_width = BOX_WIDTH, .draw_height = BOX_HEIGHT}});
}
