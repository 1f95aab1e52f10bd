// A printed channel: three dots for a sample, and its 256 levels stretched over 473 rows (40 mm).

#include "render/print/print_device.h"
#include "render/rows/waveform_box.h"

namespace {

constexpr int TOP_LEVEL = 255;
constexpr int DOTS_PER_SAMPLE = 3;

// These levels get one row, all others two.
constexpr std::array<uint8_t, 39> PRINT_LEVEL_TABLE = {
    1,   7,   13,  19,  26,  32,  38,  45,  51,  58,  64,  70,  77,
    83,  90,  96,  102, 109, 115, 122, 128, 134, 141, 147, 154, 160,
    166, 173, 179, 186, 192, 198, 205, 211, 218, 224, 230, 236, 243};

constexpr std::array<uint8_t, 59> PRINT_GRID_ROW_KINDS = {
    4, 4, 3, 3, 4, 4, 3, 3, 4, 4, 3, 2, 4, 4, 3, 3, 4, 4, 3, 3, 4, 4, 3, 2, 4, 4, 3, 3, 4, 4,
    3, 3, 4, 4, 2, 3, 4, 4, 3, 3, 4, 4, 3, 3, 4, 4, 2, 3, 4, 4, 3, 3, 4, 4, 3, 3, 4, 4, 1};

constexpr std::array PRINT_GRID_DOTS_5MM = {
    0,   59,   118,  177,  236,  295,  354,  413,  472,  531,  590,  650,  709,  768,  827, 886,
    945, 1004, 1063, 1123, 1182, 1241, 1300, 1359, 1418, 1477, 1536, 1595, 1654, 1714, 1773};

// The 5 mm dots, and four more between each two of them.
constexpr auto PRINT_GRID_DOTS_1MM = [] {
    std::array<int, 5 * (PRINT_GRID_DOTS_5MM.size() - 1) + 1> dots{};
    for (size_t mm = 0; mm < dots.size(); ++mm) {
        const int before = PRINT_GRID_DOTS_5MM[mm / 5];
        const int after = PRINT_GRID_DOTS_5MM[(mm + 4) / 5];
        dots[mm] = before + (after - before) * (mm % 5) / 5;
    }
    return dots;
}();

constexpr BoxStyle PRINT_BOX = {.grid_row_kinds = PRINT_GRID_ROW_KINDS,
                                .grid_period = PRINT_GRID_ROW_KINDS.size(),
                                .grid_dots_1mm = PRINT_GRID_DOTS_1MM,
                                .grid_dots_5mm = PRINT_GRID_DOTS_5MM,
                                .grid_colour = 6,
                                .ink = PRINT_INK,
                                .pen_width = DOTS_PER_SAMPLE,
                                .level_shift = 0};

struct PrintWaveform {
    WaveformBox box;
    int level = TOP_LEVEL;
    bool second_row = false;
};

std::vector<uint8_t> expand(std::span<const uint8_t> samples) {
    std::vector<uint8_t> levels;
    for (size_t index = 0; index + 1 < samples.size(); ++index) {
        const int step = (samples[index + 1] - samples[index]) / DOTS_PER_SAMPLE;
        for (int dot = 0; dot < DOTS_PER_SAMPLE; ++dot) {
            levels.push_back(samples[index] + dot * step);
        }
    }
    levels.push_back(samples.back());
    return levels;
}

// The reference line always keeps two rows: the level below it gives one up in its place.
bool has_one_row(const WaveformBox& box, int level) {
    const auto listed = [](int any) { return std::ranges::binary_search(PRINT_LEVEL_TABLE, any); };
    if (level == box.reference_level) return false;
    return listed(level) || (level + 1 == box.reference_level && listed(level + 1));
}

// Flat parts on a level with one row borrow the next row, to be two dots thick like all others.
ObjectState prow_waveform_row(PrintWaveform& waveform, Row& row) {
    auto& [box, level, second_row] = waveform;
    waveform_draw_level(box, level, !second_row && has_one_row(box, level + 1), row);
    second_row = !second_row && !has_one_row(box, level);
    if (!second_row) --level;
    return active_while(level >= 0);
}

}  // namespace

void prow_add_waveform(DrawList& list, const ChannelSlot& slot, const ReportHeader& header) {
    const BoxPlace place = {slot.x, DOTS_PER_SAMPLE * slot.sample_count, {DOTS_PER_SAMPLE, 1}};
    const std::vector<uint8_t> levels = expand(channel_samples(slot, header));
    list.add(slot.y, PrintWaveform{waveform_box(slot, PRINT_BOX, place, levels)},
             prow_waveform_row);
}
