// An exam on a scratch drive, whose page is built in the test's own process and read back.
#pragma once

#include <gmock/gmock.h>

#include "pagegen/run.h"
#include "support/exam_files.h"
#include "support/station.h"

// A report's texts follow its header: an index of 7-byte entries, then the pool that they point
// into.
constexpr size_t REPORT_HEADER_BYTES = 4869;
constexpr size_t TEXT_ENTRY_BYTES = 7;

struct PlacedText {
    int x;
    int y;
    int attr;
    std::string text;

    bool operator==(const PlacedText&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const PlacedText& placed) {
        return out << placed.x << ',' << placed.y << " attr " << placed.attr << ' ' << placed.text;
    }
};
using Texts = std::vector<PlacedText>;
using Strings = std::vector<std::string>;

// A test whose review window is all of these samples.
inline TestDataRecord trace_of(const std::vector<int>& samples) {
    TestDataRecord test = blank_test(1);
    std::ranges::copy(samples, test.samples.begin());
    test.sample_count = samples.size();
    test.view_end = samples.size() - 1;
    return test;
}

inline TestDataRecord result_of(std::string_view text, uint32_t capture_time = SIMULATED_START) {
    TestDataRecord test = blank_test(1, capture_time);
    test.result_text = text;
    return test;
}

// The timer keeps a site's text, time and code in three places of its test.
inline void set_timer_site(TestDataRecord& test, int site, std::string_view text, uint32_t time,
                           int code) {
    text.copy(&test.result_text.chars[10 + 10 * site], text.size());
    std::ranges::copy(bytes_of(U32(time)), &bytes_of(test)[34 + 20 * site]);
    test.values[site] = code;
}

// A text field that shows the value of a formula.
inline TextRecord showing(std::string_view formula) {
    return {.text_condition = "1", .text_mode = 1, .text_value = formula, .text_format = "%g"};
}

class ExamFixture : public testing::Test {
protected:
    static constexpr int EXAM = 7;
    static constexpr std::string_view REPORT = "C:\\DATA\\7.PDF";

    ExamFixture() { write_exam(station, EXAM, 1, {.patient_name = "DOE"}); }

    template <class Record>
    int add(const Record& record) {
        return protocol.add("Page", record);
    }

    template <class Record>
    int add(const Record& record, const TestDataRecord& test) {
        const int index = add(record);
        write_test(station, index, EXAM, test);
        return index;
    }

    void show(const Strings& formulas) {
        for (const std::string& formula : formulas) add(showing(formula));
    }

    int run() const {
        return pagegen_run("C:\\DATA\\", "7", [this](int record) -> ImportedText {
            if (!imported.contains(record)) return {};
            return imported.at(record);
        });
    }

    int try_build() const {
        write_protocol(station, 1, protocol);
        return run();
    }

    ReportHeader build() const {
        EXPECT_EQ(try_build(), 0);
        return station.read_as<ReportHeader>(REPORT);
    }

    Texts build_texts() const {
        build();
        return report_texts();
    }

    // The texts of the report as it stands.
    Texts report_texts() const {
        const int count = station.read_as<ReportHeader>(REPORT).text_count;
        const std::string pool =
            station.read_text(REPORT).substr(REPORT_HEADER_BYTES + TEXT_ENTRY_BYTES * count);
        Texts texts;
        for (int i = 0; i < count; ++i) {
            const auto entry =
                station.read_as<TextIndexEntry>(REPORT, REPORT_HEADER_BYTES + TEXT_ENTRY_BYTES * i);
            texts.push_back({entry.x, entry.y, entry.attr, &pool.at(entry.pool_offset)});
        }
        return texts;
    }

    Strings build_strings() const {
        Strings strings;
        for (const PlacedText& placed : build_texts()) strings.push_back(placed.text);
        return strings;
    }

    void start_over() { protocol = ProtocolBuilder("Study"); }

    Station station;
    ProtocolBuilder protocol{"Study"};
    std::map<int, std::string> imported;
};
