// A page with some of everything, for tests, benchmarks and fuzzing.
#pragma once

#include <cmath>
#include <numbers>

#include "common/records/paths.h"
#include "platform/files.h"
#include "report_builder.h"
#include "sample/picture_builder.h"

// Onto the mounted drive C: the header logo, and a picture in each colour mode.
inline void write_full_page_pictures() {
    const auto write = [](const char* name, int width, int height, const ColourAt& colour_at) {
        File::create(GRAPHIC_DIR + name).write(picture_file_bytes(width, height, colour_at));
    };
    // Rings 20 dots wide around the centre, in turn 0 and 3: at a distance of 25 dots, 25 / 20 % 2
    // * 3 is 3.
    write("hdrlogo.gph", 240, 160,
          [](int x, int y) { return static_cast<int>(std::hypot(x - 120, y - 80)) / 20 % 2 * 3; });
    // A straight edge 8 dots wide on the left and a wavy one that drifts inwards, from x = 150 at
    // the top to about 51 at the bottom. It stays inside the 170 dots.
    write("limb.gph", 170, 1400, [](int x, int y) {
        const double outer = 150 - y / 16.0 + 15 * std::sin(y / 120.0);
        return std::abs(x - outer) < 5 || x < 8 ? REPORT_BLACK : REPORT_WHITE;
    });
    // Squares of 50 dots that step through the four codes: the one at (60, 110) has index 1 + 2
    // and gets 7.
    write("four.gph", 300, 200, [](int x, int y) {
        return std::array{0, 5, 6, 7}[(x / 50 + y / 50) % 4];
    });
    write("eight.gph", 300, 200, [](int x, int y) { return (x + y) / 25 % 8; });
}

// Ten channels of 296 samples fill 2960 places. The swing grows from 30 to 111 around 128, and
// only the last channel reaches 0 and 255.
inline void add_ten_channels(ReportBuilder& report) {
    for (int index = 0; index < 10; ++index) {
        std::vector<uint8_t> samples;
        for (int at = 0; at < 296; ++at) {
            const double phase = at * 2 * std::numbers::pi / 80;
            const double pulse = std::sin(phase) + 0.4 * std::sin(2 * phase);
            // The clamp has to come before the conversion to a byte, which is undefined for a
            // double out of range.
            samples.push_back(std::clamp(128 + pulse * (30 + 9 * index), 0.0, 255.0));
            const int sample = report.samples_used + at;
            const bool clipped = samples.back() == 0 || samples.back() == 255;
            // There is one bit for each sample of the whole report, leftmost first, so the count
            // starts at samples_used as it stands before this channel is added. Sample 10 is bit
            // 0x20 of byte 1.
            if (clipped) report.header.marker_bits[sample / 8] |= 0x80 >> sample % 8;
        }
        const uint8_t flags = index == 2 ? 0x04 : index == 3 ? 0x08 : 0;
        // Two columns and five rows: index 7 lands at x = 1500, y = 220 + 3 * 585 = 1975.
        ChannelSlot& slot = report.channel(index % 2 * 1500, 220 + index / 2 * 585, samples, flags);
        slot.baseline = 128;
        if (index == 4) slot.marker_1 = 60;
        if (index == 4) slot.marker_2 = 200;
        slot.title_1 = report.title("PVR channel " + std::to_string(index + 1));
        // An octal escape ends after three digits, so "12" is text between the two control bytes.
        slot.title_2 = report.title("Gain 1.5  Amp \00612\007 mm");
    }
}

// A fan: every direction in every width, and every marker.
inline void add_lines(ReportBuilder& report) {
    for (int index = 0; index < 18; ++index) {
        const double angle = index * std::numbers::pi / 9;
        const auto x = [angle](int radius) { return 1195 + radius * std::cos(angle); };
        const auto y = [angle](int radius) { return 2850 + radius * std::sin(angle); };
        // Lines run from 70 to 250 dots off the centre, 20 degrees apart. Index 7 has width 3,
        // colour 1 and marker 8.
        LineRecord& line = report.line(x(70), y(70), x(250), y(250), index % 5 + 1, index % 7 + 1);
        line.end_markers = index % 9 + 1;
    }
}

inline ReportBuilder full_page() {
    ReportBuilder report;
    report.header.patient = {
        "Lower Arterial Study",    "Ada Example", "A-1024",   " 1/05/2026  9:00 AM",
        "Referred by: Dr. Okafor", "Age: 67",     "Room: 12", "Technologist: JM"};
    add_ten_channels(report);
    add_lines(report);
    report.header.value_labels[0] = {930, 400, VALUE_BOXED, "120"};
    report.header.value_labels[1] = {1360, 400, VALUE_BOXED, "96"};
    report.header.value_labels[2] = {930, 900, VALUE_BOXED, ">300"};
    report.header.value_labels[3] = {1360, 900, 0, "88"};
    report.text(920, 1700, BLACK_TEXT, "Wide: ABI \0060.62");
    report.text(920, 1760, BLACK_TEXT | TEXT_BOLD | 1, "Bold, class one");
    report.text(920, 1820, BLACK_TEXT | TEXT_UNDERLINE | 2, "Underlined, class two 0.98");
    report.text(920, 1880, 3 << TEXT_COLOUR_SHIFT | 3, "Blue, class three, 120 mmHg");
    // Names and sizes here have to agree with those in write_full_page_pictures(), which makes the
    // files.
    GraphicIndexEntry& limbs = report.picture(1210, 250, "limb.gph", 170, 1400);
    limbs.mirror = 1;
    limbs.mirror_x = 30;
    report.picture(1040, 2000, "four.gph", 300, 200);
    report.picture(1040, 2280, "eight.gph", 300, 200);
    return report;
}
