// make-fuzz-seeds DIR: writes DIR/TARGET/ for each fuzz target, from the sample drive, exams taken
// on its protocols and the reports built of them, and the builders of the tests.

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "../../tests/render/full_page.h"
#include "../inputs.h"
#include "common/records/menu_tree.h"
#include "common/records/study_layout.h"
#include "exams.h"
#include "render/page/page.h"
#include "render/print/print_device.h"
#include "render/rows/composer.h"
#include "sample/installation.h"
#include "sample/menu_builder.h"
#include "sample/pictures.h"
#include "sample/protocol_builder.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// This limit applies to sampled rows only: print_items adds each text whatever the size, and
// leaves out a row that would take the seed past it.
constexpr size_t PCL_SEED_SIZE = 8000;
constexpr int PCL_ROW_STEP = 40;

// The functions below take this by value, so each target's count starts at 0. Where files are
// named by count, it keeps names apart, as a repeated name would overwrite the earlier file.
struct Seeds {
    fs::path directory;
    int count = 0;

    void add(const std::string& name, std::span<const uint8_t> content) {
        fs::create_directories(directory);
        // The stream is a temporary, so the file is flushed and closed when this statement ends.
        std::ofstream(directory / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(content.data()), content.size());
        ++count;
    }
    void add(const std::string& name, std::string_view text) { add(name, bytes_of_text(text)); }
};

// A short read gives no bytes at all rather than a partly filled buffer, which makes it look the
// same as an empty file.
Bytes read_file(std::string_view path) {
    File file = File::open(path);
    Bytes content(file.size());
    return file.read_exactly(content) ? content : Bytes{};
}

template <ByteImage Record>
void append(Bytes& bytes, const Record& record) {
    // Copies the record's memory image as it stands, so appended records follow one another with
    // no padding or length between them.
    std::ranges::copy(bytes_of(record), std::back_inserter(bytes));
}

// As read, and only its records for the target to mirror and seal.
void menus(Seeds seeds) {
    const Bytes menu = read_file(MENU_TREE_PATH);
    seeds.add("sample.mnu", menu);
    // The file's first half holds the records, and the half that mirrors them is left for the
    // target to make.
    seeds.add("records.mnu", std::span(menu).first(menu.size() / 2));
    for (const size_t records : {MENU_MAX_RECORDS, MENU_MAX_RECORDS + 1}) {
        // The submenu is a record itself, so records - 1 entries under it give the total in the
        // file name: one menu exactly at the limit and one a single record over it.
        const MenuNode many = submenu("Many", std::vector(records - 1, study_entry("A study", 1)));
        seeds.add(std::to_string(records) + "-records.mnu", menu_file_bytes(many));
    }
}

// As read, and only their records for the target to seal.
void protocol_files(Seeds seeds, const std::vector<Bytes>& protocols) {
    for (size_t number = 1; const Bytes& protocol : protocols) {
        seeds.add(std::to_string(number) + ".sty", protocol);
        // The number goes up only here, so both seeds of a protocol share it: 1.sty goes with
        // 1-records. The first STUDY_RECORD_SIZE bytes are skipped, and the protocol must be at
        // least that long.
        seeds.add(std::to_string(number++) + "-records",
                  std::span(protocol).subspan(STUDY_RECORD_SIZE));
    }
    for (const int records : {STUDY_MAX_RECORDS, STUDY_MAX_RECORDS + 1}) {
        ProtocolBuilder many("Many");
        // Counting from 1 adds records - 1 formula records, and the page header after the loop
        // brings the total to the number in the name.
        for (int record = 1; record < records; ++record) many.add("Page", FormulaRecord{});
        many.add_page_header({});
        seeds.add(std::to_string(records) + "-records.sty", many.bytes());
    }
}

// Every formula of a protocol, a line each, in the order that a report evaluates them.
std::string formulas_of(const std::vector<StudyRecord>& records) {
    std::string lines;
    // The fold over the comma operator runs left to right, so lines keep the order of the
    // arguments. An empty formula adds nothing, not even a blank line.
    const auto add = [&lines](const auto&... formulas) {
        ((lines += formulas.empty() ? "" : std::string(formulas.view()) + '\n'), ...);
    };
    for (const StudyRecord& record : records) {
        switch (record.head.record_type) {
        case STUDY_REC_TEXT: {
            const auto text = record.as<TextRecord>();
            add(text.text_condition, text.text_colour);
            // The value counts as a formula only in a nonzero text mode; in mode 0 it is left out
            // of the seed.
            if (text.text_mode != 0) add(text.text_value);
            break;
        }
        case STUDY_REC_FORMULA: {
            const auto formula = record.as<FormulaRecord>();
            add(formula.formula_1, formula.formula_2, formula.formula_3);
            break;
        }
        case STUDY_REC_GRAPHIC: add(record.as<GraphicRecord>().graphic_condition); break;
        case STUDY_REC_LINES: {
            const auto lines_record = record.as<LinesRecord>();
            add(lines_record.lines_condition);
            for (const LineSpec& line : lines_record.lines) {
                add(line.width, line.colour, line.x1, line.y1, line.x2, line.y2);
            }
            break;
        }
        case STUDY_REC_HEAT: {
            const auto heat = record.as<HeatRecord>();
            add(heat.heat_formula_1, heat.heat_colour, heat.heat_formula_2);
            break;
        }
        case STUDY_REC_TIMER: {
            const auto timer = record.as<TimerRecord>();
            add(timer.timer_formula);
            for (const TimerSiteBlock& site : timer.sites) add(site.formula);
            break;
        }
        default: break;
        }
    }
    return lines;
}

void formulas(Seeds seeds, const std::vector<Bytes>& protocols) {
    for (size_t number = 1; const Bytes& protocol : protocols) {
        seeds.add(std::to_string(number++), formulas_of(records_of(protocol)));
    }
}

// A report's patient fields against patterns that match them, and some that don't.
void wildcards(Seeds seeds, const ReportHeader& header) {
    const PatientBlock& patient = header.patient;
    for (const std::string_view field :
         {patient.patient_name.view(), patient.patient_id.view(), patient.exam_date.view()}) {
        const std::string text(field);
        // For "SMITH" half is 2, and the patterns are SMITH, smith, SM*, *ITH, ?M?T?, *MI*?, MITH*
        // and *x*SMITH. The last two don't match. Each field needs at least one character, because
        // substr(1) throws on an empty string.
        const size_t half = text.size() / 2;
        std::string every_other = text;
        for (size_t at = 0; at < text.size(); at += 2) every_other[at] = '?';
        std::string lower = text;
        for (char& character : lower) character = std::tolower(character);
        for (const std::string& pattern :
             {text, lower, text.substr(0, half) + '*', '*' + text.substr(half), every_other,
              '*' + text.substr(1, half) + "*?", text.substr(1) + '*', "*x*" + text}) {
            // The NUL is added as a character, so it stays inside the string and parts text from
            // pattern. Three fields with eight patterns give files 0 to 23. The target ignores
            // inputs over 80 bytes, and the longest pair takes 2n + 4, so a field of up to 38
            // characters fits.
            seeds.add(std::to_string(seeds.count), text + '\0' + pattern);
        }
    }
}

// What the input holds of a test, with its review window and marks among the samples it holds.
Bytes page_record(const StudyRecord& record, TestDataRecord test) {
    using namespace page_input;
    // The test is a copy, so the caller's stays as it was. If SAMPLES_GIVEN were 200, the window
    // would run from 49 to 199 and the marks would stand at 100 and 150, all of them indexes below
    // 200. A test without samples keeps its own values.
    if (test.sample_count > 0) {
        test.view_start = SAMPLES_GIVEN / 4 - 1;
        test.view_end = SAMPLES_GIVEN - 1;
        test.marker_1 = SAMPLES_GIVEN / 2;
        test.marker_2 = test.marker_1 + SAMPLES_GIVEN / 4;
    }
    Bytes bytes;
    append(bytes, record);
    const auto test_bytes = bytes_of(test);
    // After the record come two slices of the test, one from TEST_START and one from its very end.
    // What lies between them is left out, so the order and sizes here must agree with page_input.
    bytes.insert(bytes.end(), test_bytes.begin() + TEST_START,
                 test_bytes.begin() + TEST_START + TEST_START_SIZE);
    bytes.insert(bytes.end(), test_bytes.end() - TEST_END_SIZE, test_bytes.end());
    return bytes;
}

// Each run of records of a protocol that fits an input, with its tests.
void report_pages(Seeds seeds, const std::vector<Bytes>& protocols) {
    for (int number = 1; const Bytes& protocol : protocols) {
        const std::vector<StudyRecord> records = records_of(protocol);
        // Runs overlap by half. If MOST_RECORDS were 8, ten records would give runs from 0, 4 and
        // 8, the last one with two records. The step must not be 0, so MOST_RECORDS has to be at
        // least 2.
        for (size_t first = 0; first < records.size(); first += page_input::MOST_RECORDS / 2) {
            Bytes input;
            for (size_t at = first; at < std::min(first + page_input::MOST_RECORDS, records.size());
                 ++at) {
                const Bytes record =
                    page_record(records[at], captured_test(records[at], 1, at + 1));
                input.insert(input.end(), record.begin(), record.end());
            }
            seeds.add(std::to_string(number) + '-' + std::to_string(first), input);
        }
        ++number;
    }
}

Bytes without_samples(std::span<const uint8_t> report) {
    using namespace report_input;
    // Keeps what comes before and after the sample area and closes the gap. The report must reach
    // at least to SAMPLES_AT + SAMPLE_AREA, or the iterators would run past its end.
    Bytes input(report.begin(), report.begin() + SAMPLES_AT);
    input.insert(input.end(), report.begin() + SAMPLES_AT + SAMPLE_AREA, report.end());
    return input;
}

void report_files(Seeds seeds, const std::vector<Bytes>& reports) {
    for (size_t number = 1; const Bytes& report : reports) {
        seeds.add(std::to_string(number++) + ".pdf", without_samples(report));
    }
    seeds.add("full-page.pdf", without_samples(full_page().bytes()));
}

// Each picture that a report places, as that report places it.
void graphic_images(Seeds seeds, const std::vector<Bytes>& reports) {
    std::vector<GraphicIndexEntry> entries = full_page().graphics;
    for (const Bytes& report : reports) {
        // The header is read without a check, since main has already stopped if a report came out
        // empty.
        const auto header = *record_at<ReportHeader>(report, 0);
        for (int index = 0; index < header.graphic_count; ++index) {
            // Index entries lie back to back, so entry 2 starts two entry sizes after
            // graphic_index_offset.
            entries.push_back(*record_at<GraphicIndexEntry>(
                report, header.graphic_index_offset + index * sizeof(GraphicIndexEntry)));
        }
    }
    entries.push_back(
        {.x = 2100, .file_name = HEADER_LOGO_NAME, .area = {300, 200, 0, 0, 300, 200}});
    for (const GraphicIndexEntry& entry : entries) {
        Bytes input;
        append(input, entry);
        const Bytes picture = read_file(GRAPHIC_DIR + entry.file_name.str());
        input.insert(input.end(), picture.begin(), picture.end());
        // The count in front lets a picture that is placed several times have a seed for each
        // placing, as 0-NAME and 3-NAME.
        seeds.add(std::to_string(seeds.count) + '-' + entry.file_name.str(), input);
    }
}

// The texts and some of the rows of a printed report.
Bytes print_items(std::span<const uint8_t> report) {
    using namespace pcl_input;
    constexpr std::string_view PATH = "C:\\TEMP\\SEED.PDF";
    // The page is read from a file, so the report has to be written out first. If either step
    // fails the result is empty, and print_jobs still writes a seed with no content.
    if (!File::create(PATH).write(report)) return {};
    Page page;
    if (page_read_file(PATH, page) != PageStatus::usable) return {};
    Bytes items;
    page_render(page, PRINT_DEVICE, -PRINT_LEAD_ROWS, [&](const Row& row) {
        for (const PageText& text : row.texts) {
            items.push_back(IS_TEXT);
            // The length takes one byte, so it is right for texts of up to 255 characters, whose
            // bytes follow directly.
            append(items, TextStart{text.attr, text.x, static_cast<uint8_t>(text.text.size())});
            items.insert(items.end(), text.text.begin(), text.text.end());
        }
        if (row.number % PCL_ROW_STEP != 0 || items.size() + ROW_BYTES > PCL_SEED_SIZE) return;
        // Row 120 gives 2 * (120 / 40) = 6, so a row's leading byte is always even.
        items.push_back(2 * (row.number / PCL_ROW_STEP));
        for (size_t at = 0; at < ROW_BYTES; ++at) {
            uint8_t eight = 0;
            // The leftmost dot goes into the highest bit, and any nonzero pixel counts as set:
            // dots 0 and 3 alone give 0x80 | 0x10 = 0x90.
            for (int dot = 0; dot < 8; ++dot) eight |= (row.pixels[at * 8 + dot] != 0) << (7 - dot);
            items.push_back(eight);
        }
    });
    return items;
}

void print_jobs(Seeds seeds, const std::vector<Bytes>& reports) {
    for (size_t number = 1; const Bytes& report : reports) {
        seeds.add(std::to_string(number++), print_items(report));
    }
}

// The identify target picks its report by the input's first byte; with no change it is known.
void identified_reports(Seeds seeds, size_t count) {
    for (size_t pair = 0; pair < count; ++pair) {
        // A string of length 1 keeps the byte even when it is 0, as it is for the first report.
        // The file name counts from 1 and the byte from 0.
        seeds.add(std::to_string(pair + 1), std::string(1, static_cast<char>(pair)));
    }
}

int fail(const std::string& message) {
    std::fprintf(stderr, "make-fuzz-seeds: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || argv[1][0] == '-') return fail("usage: make-fuzz-seeds DIR");
    const fs::path seeds = argv[1];
    const fs::path drive = seeds / "drive";
    std::error_code error;
    // is_empty returns false on an error, so a folder that can't be looked into is refused as
    // well.
    if (fs::exists(seeds) && !fs::is_empty(seeds, error)) {
        return fail(seeds.string() +
                    " is not empty, and seeds are only written into an empty folder");
    }
    // create_directories returns true only if it made something, which it does here because DIR is
    // either missing or empty.
    if (!fs::create_directories(drive, error) || !install_sample(drive)) {
        return fail("cannot make a drive in " + drive.string());
    }
    // graphic_images reads these pictures back, so they must exist before it runs.
    write_full_page_pictures();

    const std::vector<Bytes> protocols = seed_protocols();
    std::vector<Bytes> reports;
    // Protocol numbers count from 1, so reports[number - 1] belongs to protocols[number - 1]. The
    // header taken from reports[0] below needs at least one protocol.
    for (size_t number = 1; number <= protocols.size(); ++number) {
        reports.push_back(built_report(number));
        if (reports.back().empty()) return fail("no report of protocol " + std::to_string(number));
    }
    menus({seeds / "menu_file"});
    protocol_files({seeds / "protocol_file"}, protocols);
    formulas({seeds / "formula"}, protocols);
    wildcards({seeds / "wildcard_match"}, *record_at<ReportHeader>(reports[0], 0));
    report_pages({seeds / "report_page"}, protocols);
    report_files({seeds / "report_file"}, reports);
    graphic_images({seeds / "graphic_image"}, reports);
    print_jobs({seeds / "pcl_writer"}, reports);
    identified_reports({seeds / "identify"}, reports.size());
    // The drive goes once all seeds are written, which leaves one folder for each target. Failing
    // to remove it doesn't change the exit code. The earlier failures return with the drive still
    // there, so a new run needs the folder emptied first.
    fs::remove_all(drive, error);
    return 0;
}
