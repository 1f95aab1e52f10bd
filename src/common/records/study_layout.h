// The protocol records that only put something on the report: texts, formulas, pictures and lines,
// the results of the outside study programs, and the page header that ends the list.
#pragma once

#include "common/records/report_file.h"
#include "common/records/study_file.h"

enum class TextAlign : uint8_t { left, right, center };

struct TextRecord {
    RecordHead head{STUDY_REC_TEXT};
    I16 place_x;
    I16 place_y;
    uint8_t text_attr = 0;
    Text<80> text_condition;
    Text<80> text_colour;
    uint8_t text_mode = 0;  // 0: `text_value` is the text; else it is a formula
    Text<80> text_value;
    Text<10> text_format;  // where the format starts: read it with text_format_of
    TextAlign text_align = TextAlign::left;
    uint8_t unused_289 = 0;
    uint8_t text_import = 0;  // bits 0-5 the import record, bits 6-7 how it is combined
    Unused<7> unused_291{};
    U16 checksum;
};
PIN_OFFSET(TextRecord, text_value, 198);
PIN_OFFSET(TextRecord, text_import, 290);

// A format ends at its NUL, which a long one finds in the bytes after its field: "Ratio: %4.2f"
// runs on through `text_align`. One without a NUL ends with the record.
inline std::string_view text_format_of(const TextRecord& record) {
    const auto bytes = bytes_of(record).subspan(offsetof(TextRecord, text_format));
    const std::string_view rest(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return rest.substr(0, rest.find('\0'));
}

// A fixed text, with what it takes from the patient's import, is cut to this before its format is
// applied.
constexpr size_t TEXT_LITERAL_MAX = 79;

// `text_import`: the import record whose text is taken (0 for none), and how it is combined.
constexpr uint8_t TEXT_IMPORT_RECORD_MASK = 0x3F;
constexpr int TEXT_IMPORT_USE_SHIFT = 6;

struct FormulaRecord {
    RecordHead head{STUDY_REC_FORMULA};
    Text<81> formula_1;
    Text<80> formula_2;
    Text<105> formula_3;
    U16 checksum;
};
PIN_OFFSET(FormulaRecord, formula_3, 193);

struct GraphicRecord {
    RecordHead head{STUDY_REC_GRAPHIC};
    I16 place_x;
    I16 place_y;
    Text<13> graphic_name;
    uint8_t graphic_mirror = 0;
    I16 graphic_mirror_x;
    uint8_t graphic_kind = 0;
    PictureArea area;
    Text<233> graphic_condition;
    U16 checksum;
};
PIN_OFFSET(GraphicRecord, area, 53);
PIN_OFFSET(GraphicRecord, graphic_condition, 65);

// Every text is a formula. The line is in use when `x1` is not empty.
struct LineSpec {
    Text<6> width;
    Text<6> colour;
    uint8_t end_markers = 0;
    ClipWindow clip;
    Text<25> x1;
    Text<25> y1;
    Text<25> x2;
    Text<25> y2;
};
static_assert(sizeof(LineSpec) == 121);

struct LinesRecord {
    RecordHead head{STUDY_REC_LINES};
    Text<21> lines_condition;
    std::array<LineSpec, 2> lines{};
    Unused<3> unused_295{};
    U16 checksum;
};
PIN_OFFSET(LinesRecord, lines, 53);

enum NoteFlags : uint8_t {
    NOTE_LABEL_ALWAYS = 0,
    NOTE_LABEL_WITH_DATA = 1,
    NOTE_MODE_INVALID = 2,
    NOTE_TEXT_ONLY = 3,
    NOTE_MODE_MASK = 0x03,
    NOTE_STACKED = 0x04,
};

struct NoteRecord {
    RecordHead head{STUDY_REC_NOTE};
    I16 place_x;
    I16 place_y;
    uint8_t note_flags = 0;
    uint8_t note_label_attr = 0;
    Text<81> note_label;
    uint8_t note_keep_line = 0;  // not 0: the text is looked for on the line of its label
    uint8_t note_text_attr = 0;
    Unused<82> unused_121{};
    uint8_t source_step = 0;
    Unused<94> unused_204{};
    U16 checksum;
};
PIN_OFFSET(NoteRecord, note_text_attr, 120);
PIN_OFFSET(NoteRecord, source_step, 203);

enum HeatFlags : uint8_t { HEAT_LEFT_ALIGNED = 0x01, HEAT_NO_TEXT = 0x02 };

struct HeatRecord {
    RecordHead head{STUDY_REC_HEAT};
    I16 place_x;
    I16 place_y;
    uint8_t heat_flags = 0;
    uint8_t heat_attr = 0;
    Text<80> heat_formula_1;
    Text<80> heat_colour;
    Text<56> heat_format;
    uint8_t source_step = 0;
    Text<43> heat_formula_2;
    U16 checksum;
};
PIN_OFFSET(HeatRecord, source_step, 254);

// For the timer's own line and for its site lines.
enum TimerFlags : uint8_t {
    TIMER_STACKED = 0x01,  // site lines only
    TIMER_PLACES_TEXT = 0x02,
    TIMER_LABEL_ALWAYS = 0x04,
    TIMER_LABEL_WITH_TEXT = 0x08,
    TIMER_LABEL_MASK = 0x0C,
};
constexpr uint8_t TIMER_ATTR_RIGHT_ALIGNED = 0x80;

struct TimerSiteBlock {
    uint8_t flags = 0;
    I16 x;
    I16 y;
    Text<31> label_template;
    Text<10> formula;
};
static_assert(sizeof(TimerSiteBlock) == 46);

struct TimerRecord {
    RecordHead head{STUDY_REC_TIMER};
    I16 place_x;
    I16 place_y;
    uint8_t timer_attr = 0;
    Text<31> timer_label;
    uint8_t timer_flags = 0;
    Unused<4> unused_69{};
    Text<30> timer_formula;
    uint8_t timer_site_attr = 0;
    std::array<TimerSiteBlock, 4> sites{};
    Unused<10> unused_288{};
    U16 checksum;
};
PIN_OFFSET(TimerRecord, sites, 104);

// The bits for extra fields 2 to 4 follow the one for extra field 1.
enum FormFlagsA : uint8_t {
    FORM_TITLE_EDITABLE = 0x01,
    FORM_EXTRA_1_EDITABLE = 0x02,
    FORM_NAME_AND_ID_EDITABLE = 0x20,
    FORM_TITLE_FROM_IMPORT = 0x40,
    FORM_TITLE_STAYS_EDITABLE = 0x80,
};
enum FormFlagsB : uint8_t { FORM_EXTRA_1_FROM_IMPORT = 0x01, FORM_EXTRA_1_STAYS_EDITABLE = 0x10 };

struct PageHeaderRecord {
    StudyRecordType record_type = STUDY_REC_PAGE_HEADER;
    uint8_t zero = 0;
    Text<30> title_default;
    Text<41> extra_label_1;
    Text<41> extra_default_1;
    Text<30> extra_label_2;
    Text<30> extra_default_2;
    Text<30> extra_label_3;
    Text<30> extra_default_3;
    Text<30> extra_label_4;
    Text<30> extra_default_4;
    uint8_t form_flags_a = 0;
    U16 top_blank_rows;
    uint8_t form_flags_b = 0;
    U16 checksum;
};
PIN_OFFSET(PageHeaderRecord, form_flags_a, 294);
