// A channel on screen: four pixels for five samples, and one row for two of their levels.

#include "platform/vga.h"
#include "render/rows/waveform_box.h"
#include "render/screen/screen_device.h"

namespace {

constexpr int TOP_LEVEL = 127;
constexpr int ROWS_ABOVE_BOX = 5;
constexpr Scale SAMPLE_SCALE = {4, 5};
constexpr Color MARKED_SAMPLE_COLOUR = LIGHT_RED;

constexpr std::array<uint8_t, 31> GRID_ROW_KINDS = {3, 4, 2, 3, 4, 2, 3, 4, 3, 2, 4, 3, 2, 4, 3, 1,
                                                    4, 3, 2, 4, 3, 2, 4, 3, 2, 4, 3, 2, 4, 3, 1};

constexpr std::array GRID_DOTS_5MM = {0,   16,  31,  47,  63,  78,  94,  110, 125,
                                      141, 157, 172, 188, 204, 219, 235, 251, 266,
                                      282, 298, 313, 329, 345, 360, 376, 392};

// For 150 mm. The pattern repeats after 15 mm, as that of the 5 mm dots does.
constexpr auto GRID_DOTS_1MM = [] {
    constexpr std::array PATTERN = {0, 3, 6, 10, 13, 16, 19, 22, 25, 28, 31, 34, 37, 41, 44};
    constexpr int PATTERN_WIDTH = GRID_DOTS_5MM[3];
    std::array<int, 151> dots{};
    for (size_t mm = 0; mm < dots.size(); ++mm) {
        dots[mm] = mm / PATTERN.size() * PATTERN_WIDTH + PATTERN[mm % PATTERN.size()];
    }
    return dots;
}();

constexpr BoxStyle SCREEN_BOX = {.grid_row_kinds = GRID_ROW_KINDS,
                                 .grid_period = 16,
                                 .grid_dots_1mm = GRID_DOTS_1MM,
                                 .grid_dots_5mm = GRID_DOTS_5MM,
                                 .grid_colour = LIGHT_BLUE,
                                 .ink = BLACK,
                                 .pen_width = 1,
                                 .level_shift = 1};

struct Resampled {
    std::vector<uint8_t> levels;
    std::vector<int> marked_pixels;
};

struct ScreenWaveform {
    WaveformBox box;
    std::vector<int> marked_pixels;
    int level = TOP_LEVEL;
};

// Of five samples the second is dropped. The three after it give pixels that lie one, two and three
// quarters of the way from the sample before.
Resampled resample(const ChannelSlot& slot, const ReportHeader& header) {
    const auto samples = channel_samples(slot, header);
    Resampled pixels;
    for (int index = 0; index < std::ssize(samples); ++index) {
        const int quarters = index % SAMPLE_SCALE.dots - 1;
        if (quarters == 0) continue;
        int value = samples[index];
        if (quarters > 0) value = (value * quarters + samples[index - 1] * (4 - quarters)) / 4;
        if (bit_at(header.marker_bits, slot.first_sample + index)) {
            pixels.marked_pixels.push_back(pixels.levels.size());
        }
        pixels.levels.push_back(value >> SCREEN_BOX.level_shift);
    }
    return pixels;
}

// Marked samples show where the trace touches the box's top or bottom.
void row_mark_samples(const ScreenWaveform& waveform, Row& row) {
    for (const int pixel : waveform.marked_pixels) {
        const int column = waveform.box.column + pixel;
        if (row.holds(column) && row.pixels[column] == BLACK) row.put(column, MARKED_SAMPLE_COLOUR);
    }
}

ObjectState row_waveform_body(ScreenWaveform& waveform, Row& row) {
    waveform_draw_level(waveform.box, waveform.level, false, row);
    if (waveform.level == TOP_LEVEL || waveform.level == 0) row_mark_samples(waveform, row);
    return active_while(--waveform.level >= 0);
}

}  // namespace

void row_add_waveform(DrawList& list, const ChannelSlot& slot, const ReportHeader& header) {
    Resampled pixels = resample(slot, header);
    pixels.levels.pop_back();  // the box ends before the last pixel
    const BoxPlace place = {SCREEN_DEVICE.across.of(slot.x), static_cast<int>(pixels.levels.size()),
                            SAMPLE_SCALE};
    list.add(SCREEN_DEVICE.down.of(slot.y) + ROWS_ABOVE_BOX,
             ScreenWaveform{waveform_box(slot, SCREEN_BOX, place, pixels.levels),
                            std::move(pixels.marked_pixels)},
             row_waveform_body);
}
