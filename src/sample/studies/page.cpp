/*
 * Puts the drawn parts of a report page into a protocol as records: labels, lines, results and leg
 * outlines. Each helper appends to the builder it is given, so the order of calls is the order of
 * the records in the file. finish_page has to come last, because it adds the page header that ends
 * the list.
 */
#include "sample/studies/page.h"

#include "sample/pictures.h"

namespace {

constexpr ClipWindow WHOLE_PAGE = {0, 0, REPORT_PAGE_WIDTH - 1, REPORT_PAGE_HEIGHT - 1};
constexpr int16_t LEFT_MARGIN = 20;
constexpr int16_t RIGHT_MARGIN = 2380;
constexpr int16_t GAP_BETWEEN_LEGS = 30;

// Conditions and colours are held as formula text, so a constant goes in as its digits.
const std::string ALWAYS = "1";
const std::string BLACK_INK = std::to_string(REPORT_BLACK);
const std::string HIGHLIGHT_INK = std::to_string(REPORT_HIGHLIGHT);

GraphicRecord leg_at(int16_t x, int16_t y) {
    return {.place_x = x,
            .place_y = y,
            .graphic_name = LEG_PICTURE,
            .area = {LEG_WIDTH, LEG_HEIGHT, 0, 0, LEG_WIDTH, LEG_HEIGHT},
            .graphic_condition = ALWAYS};
}

}  // namespace

void add_label(ProtocolBuilder& protocol, Spot at, std::string_view text, uint8_t type) {
    protocol.add("Label", TextRecord{.place_x = at.x,
                                     .place_y = at.y,
                                     .text_attr = type,
                                     .text_condition = ALWAYS,
                                     .text_colour = BLACK_INK,
                                     .text_value = text,
                                     .text_format = "%s",
                                     .text_align = at.align});
}

void add_line(ProtocolBuilder& protocol, ClipWindow from_to, int width, uint8_t end_markers) {
    const auto formula = [](int number) { return std::to_string(number); };
    const LineSpec line{formula(width),      BLACK_INK,           end_markers,
                        WHOLE_PAGE,          formula(from_to.x1), formula(from_to.y1),
                        formula(from_to.x2), formula(from_to.y2)};
    protocol.add("Line", LinesRecord{.lines_condition = ALWAYS, .lines = {line}});
}

// Adds two records at the same place whose conditions exclude each other, so at most one of them
// shows, and neither does while `known` is false. The abnormal formula is put in parentheses
// because it may hold an "||": "index <= 90 || index > 140" becomes "known && !(index <= 90 ||
// index > 140)". `known` gets no parentheses, so it must not have a bare "||" of its own.
void add_result(ProtocolBuilder& protocol, Spot at, const Result& result) {
    TextRecord text{.place_x = at.x,
                    .place_y = at.y,
                    .text_attr = TEXT_BOLD,
                    .text_condition = result.known + " && !(" + result.abnormal + ")",
                    .text_colour = BLACK_INK,
                    .text_mode = 1,
                    .text_value = result.value,
                    .text_format = result.format,
                    .text_align = at.align};
    protocol.add("Normal result", text);
    // The same record is changed and added again, which keeps the place, value and format of both
    // alike.
    text.text_attr |= TEXT_UNDERLINE;
    text.text_condition = result.known + " && (" + result.abnormal + ")";
    text.text_colour = HIGHLIGHT_INK;
    protocol.add("Abnormal result", text);
}

// The picture is of the left leg. Mirrored, it is drawn leftwards from its place.
void add_leg(ProtocolBuilder& protocol, Side side, int16_t x, int16_t y) {
    // A mirrored leg is placed by its rightmost dot, so that `x` is the left edge for either side:
    // with x = 330 and a width of 330, the right leg starts at 659 and reaches back to 330.
    GraphicRecord leg = leg_at(side == SIDE_LEFT ? x : x + LEG_WIDTH - 1, y);
    if (side == SIDE_RIGHT) leg.graphic_mirror = MIRROR_INSTEAD;
    protocol.add("Leg", leg);
}

void add_both_legs(ProtocolBuilder& protocol, int16_t y) {
    // The picture's inner side is on its left, so the left leg starts half the gap, 15 dots, to
    // the right of the middle, and the mirrored one ends as far to the left of it.
    GraphicRecord legs = leg_at(PAGE_MIDDLE + GAP_BETWEEN_LEGS / 2, y);
    legs.graphic_mirror = MIRROR_BESIDE;
    legs.graphic_mirror_x = GAP_BETWEEN_LEGS;
    protocol.add("Legs", legs);
}

void add_side_headings(ProtocolBuilder& protocol) {
    // The headings stand over the middles of the two trace columns: 200 + 888 / 2 = 644 and 1312 +
    // 888 / 2 = 1756.
    add_label(protocol, {644, 260, TextAlign::center}, "RIGHT", TEXT_BOLD);
    add_label(protocol, {1756, 260, TextAlign::center}, "LEFT", TEXT_BOLD);
}

void finish_page(ProtocolBuilder& protocol, std::string_view title) {
    add_line(protocol, {LEFT_MARGIN, 220, RIGHT_MARGIN, 220}, 3);
    add_label(protocol, {LEFT_MARGIN, 2800}, "Findings:");
    add_line(protocol, {320, 2845, RIGHT_MARGIN, 2845}, 1);
    add_line(protocol, {320, 2945, RIGHT_MARGIN, 2945}, 1);
    add_label(protocol, {1300, 3030}, "Read by:");
    add_line(protocol, {1570, 3075, RIGHT_MARGIN, 3075}, 1);
    protocol.add_page_header({.title_default = title,
                              .extra_label_1 = "  History: ",
                              .extra_label_2 = "Examiner: ",
                              .form_flags_a = FORM_NAME_AND_ID_EDITABLE | FORM_EXTRA_1_EDITABLE |
                                              FORM_EXTRA_1_EDITABLE << 1});
}
