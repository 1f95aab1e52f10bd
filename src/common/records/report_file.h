// An exam's report file: the header, then the text index, the text pool, the graphic index and the
// line chain. Places are in dots, 300 to the inch, from the top left of the page.
#pragma once

#include "common/records/fields.h"
#include "common/records/setup_block.h"
#include "common/records/test_data.h"

constexpr size_t REPORT_HEADER_SIZE = 4869;
constexpr int REPORT_PAGE_WIDTH = 2400;
constexpr int REPORT_PAGE_HEIGHT = 3150;
constexpr int REPORT_CHANNELS = 12;
constexpr int REPORT_VALUE_LABELS = 26;
constexpr int LABEL_POOL_SIZE = 800;
constexpr std::array<uint8_t, 2> REPORT_MAGIC = {0xFE, 0x01};

// Colour codes of the page. Inside a text, the bytes 1 to 7 switch to that colour.
constexpr uint8_t REPORT_WHITE = 0;
constexpr uint8_t REPORT_HIGHLIGHT = 6;
constexpr uint8_t REPORT_BLACK = 7;

struct ChannelSlot {
    I16 x;
    I16 y;
    U16 first_sample;
    U16 sample_count;
    uint8_t baseline = 0;
    uint8_t trace_flags = 0;
    I16 marker_1;
    I16 marker_2;
    U16 title_1;  // offsets in the label pool
    U16 title_2;

    bool used() const { return x != 0 || y != 0; }
};
static_assert(sizeof(ChannelSlot) == 18);

enum ValueStyle : uint8_t { VALUE_BOXED = 0x01, VALUE_NOT_ALIGNED = 0x02, VALUE_HIDDEN = 0x04 };

struct ValueLabel {
    I16 x;
    I16 y;
    uint8_t style = 0;
    Text<5> text;

    bool used() const { return x != 0 || y != 0; }
};
static_assert(sizeof(ValueLabel) == 10);

// The part of the header that belongs to the patient, and that building the page leaves alone.
struct PatientBlock {
    Text<30> title_line;
    Text<30> patient_name;
    Text<30> patient_id;
    Text<22> exam_date;
    Text<41> extra_field_1;
    Text<30> extra_field_2;
    Text<30> extra_field_3;
    Text<30> extra_field_4;
};

struct ReportHeader {
    std::array<uint8_t, 2> magic{};
    PatientBlock patient;
    std::array<ChannelSlot, REPORT_CHANNELS> channels{};
    std::array<char, LABEL_POOL_SIZE> label_pool{};
    std::array<uint8_t, TEST_MAX_SAMPLES> sample_bytes{};
    std::array<uint8_t, TEST_MAX_SAMPLES / 8> marker_bits{};
    std::array<ValueLabel, REPORT_VALUE_LABELS> value_labels{};
    U32 text_index_offset;
    U16 text_count;
    U32 graphic_index_offset;
    U16 graphic_count;
    U32 line_chain_offset;
    U16 top_blank_rows;
};
static_assert(sizeof(ReportHeader) == REPORT_HEADER_SIZE);
PIN_OFFSET(ReportHeader, patient.exam_date, 92);
PIN_OFFSET(ReportHeader, channels, 245);
PIN_OFFSET(ReportHeader, sample_bytes, 1261);
PIN_OFFSET(ReportHeader, value_labels, 4591);

enum TextAttr : uint8_t {
    TEXT_CLASS_MASK = 0x03,
    TEXT_COLOUR_SHIFT = 2,
    TEXT_COLOUR_MASK = 0x1C,
    TEXT_BOLD = 0x20,
    TEXT_UNDERLINE = 0x40,
};

// The width in dots with which texts are aligned, by font class.
constexpr std::array<int, 4> TEXT_CHAR_WIDTH = {30, 25, 18, 30};

struct TextIndexEntry {
    I16 x;
    I16 y;
    uint8_t attr = 0;
    U16 pool_offset;
};
static_assert(sizeof(TextIndexEntry) == 7);

// A picture's size, and the part of it that is drawn.
struct PictureArea {
    I16 image_width;
    I16 image_height;
    I16 src_x;
    I16 src_rows_skipped;
    I16 draw_width;
    I16 draw_height;
};

enum MirrorMode : uint8_t { MIRROR_BESIDE = 1, MIRROR_INSTEAD = 2 };

struct GraphicIndexEntry {
    I16 x;
    I16 y;
    U32 reserved;
    Text<13> file_name;
    uint8_t mirror = 0;
    I16 mirror_x;
    PictureArea area;
};
static_assert(sizeof(GraphicIndexEntry) == 36);

enum LineBlockKind : uint8_t { LINE_BLOCK_END = 0, LINE_BLOCK_LINES = 1 };

struct LineBlockHeader {
    LineBlockKind kind = LINE_BLOCK_END;
    uint8_t pad = 0;
    U16 count;
    U32 next_offset;
};
static_assert(sizeof(LineBlockHeader) == 8);

struct ClipWindow {
    I16 x1;
    I16 y1;
    I16 x2;
    I16 y2;
};

constexpr int LINE_WIDTH_SHIFT = 4;
constexpr int LINE_MAX_WIDTH = 5;

struct LineRecord {
    I16 x1;
    I16 y1;
    I16 x2;
    I16 y2;
    ClipWindow clip;
    uint8_t attr = 0;         // the colour, and the width from LINE_WIDTH_SHIFT up
    uint8_t end_markers = 0;  // the start's in the high nibble, the end's in the low
};
static_assert(sizeof(LineRecord) == 18);

// "C:\DATA\17.PDF" for exam 17.
inline std::string report_path(const SetupBlock& setup, int exam) {
    return setup.data_dir.str() + std::to_string(exam) + ".PDF";
}

// The title, the patient's name and ID and the date, from the start of a report.
inline std::optional<PatientBlock> report_read_head(File report) {
    constexpr size_t HEAD_SIZE = offsetof(PatientBlock, extra_field_1);
    PatientBlock patient;
    report.seek(offsetof(ReportHeader, patient));
    if (!report.read_exactly(bytes_of(patient).first(HEAD_SIZE))) return std::nullopt;
    return patient;
}
