// Renders a report in the test's own process, and keeps all of its rows to look at.
#pragma once

#include <gmock/gmock.h>

#include "render/print/print_device.h"
#include "render/report_builder.h"
#include "render/rows/composer.h"
#include "render/screen/screen_device.h"
#include "support/station.h"

inline const std::string REPORT = "C:\\DATA\\1.PDF";

struct Rendering {
    int first_row;
    uint8_t paper;
    std::vector<Bytes> rows;

    const Bytes& row(int y) const { return rows.at(y - first_row); }
    int at(int x, int y) const { return row(y).at(x); }

    // The stretches of a row that aren't paper, as in "3-7 12".
    std::string stretches(int y) const {
        const Bytes& pixels = row(y);
        std::string text;
        for (size_t x = 0; x < pixels.size(); ++x) {
            if (pixels[x] == paper) continue;
            const size_t first = x;
            while (x + 1 < pixels.size() && pixels[x + 1] != paper) ++x;
            text += (text.empty() ? "" : " ") + std::to_string(first);
            if (x > first) text += '-' + std::to_string(x);
        }
        return text;
    }

    // Those of a range of rows, parted by " / ".
    std::string stretches(int first, int last) const {
        return first == last ? stretches(first)
                             : stretches(first) + " / " + stretches(first + 1, last);
    }

    // The first and the last row that aren't all paper, as in "205-332".
    std::string inked_rows() const {
        const auto inked = [blank = Bytes(rows[0].size(), paper)](const Bytes& any) {
            return any != blank;
        };
        const auto first = std::ranges::find_if(rows, inked);
        if (first == rows.end()) return "none";
        const auto last = std::find_if(rows.rbegin(), rows.rend(), inked).base() - 1;
        return std::to_string(first - rows.begin() + first_row) + '-' +
               std::to_string(last - rows.begin() + first_row);
    }

    // Pixels as hexadecimal digits, with "." for paper.
    std::string colours(int x, int y, int count) const {
        std::string text;
        for (const uint8_t pixel : std::span(row(y)).subspan(x, count)) {
            text += pixel == paper ? '.' : std::string_view("0123456789ABCDEF").at(pixel);
        }
        return text;
    }
};

class RenderTest : public testing::Test {
protected:
    Rendering on_screen() { return render(SCREEN_DEVICE, 0, WHITE); }
    Rendering on_paper() { return render(PRINT_DEVICE, -13, 0); }

    Station station;
    ReportBuilder report;

private:
    Rendering render(const Device& device, int first_row, uint8_t paper) {
        station.write(REPORT, report.bytes());
        Page page;
        EXPECT_EQ(page_read_file(REPORT, page), PageStatus::usable);
        Rendering rendering{first_row, paper};
        page_render(page, device, first_row,
                    [&](const Row& row) { rendering.rows.push_back(row.pixels); });
        return rendering;
    }
};
