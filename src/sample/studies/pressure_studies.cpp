// The studies that compare a pressure at the foot with the higher one of the arms.

#include "sample/studies/page.h"
#include "sample/studies/tests.h"

namespace {

// The columns of the pressures and the indices.
constexpr int16_t RIGHT_X = 600;
constexpr int16_t LEFT_X = 1700;
constexpr int16_t VALUE_WIDTH = 100;

constexpr int16_t BRACHIAL_Y = 380;
constexpr int16_t LEGS_Y = 480;
constexpr int16_t ANKLE_Y = 1400;
constexpr int16_t FOOT_Y = 1510;
constexpr int16_t INDEX_Y = 1720;
constexpr int16_t TRACES_Y = 2020;

void add_site_labels(ProtocolBuilder& protocol, int16_t y, std::string_view site) {
    add_label(protocol, {RIGHT_X - 45, y, TextAlign::right}, site);
    add_label(protocol, {LEFT_X + VALUE_WIDTH + 45, y}, site);
}

// From both boxes of a row to the place on each leg that is this far from the page's middle.
void add_pointers(ProtocolBuilder& protocol, int16_t row_y, int16_t from_middle, int16_t y) {
    constexpr uint8_t CIRCLE_AT_THE_END = 0x01;
    add_line(protocol, {RIGHT_X + 135, row_y + 24, PAGE_MIDDLE - from_middle, y}, 2,
             CIRCLE_AT_THE_END);
    add_line(protocol, {LEFT_X - 35, row_y + 24, PAGE_MIDDLE + from_middle, y}, 2,
             CIRCLE_AT_THE_END);
}

// Sites A and B, and what both studies have on their page.
void add_arms_and_legs(ProtocolBuilder& protocol, std::string_view index_name,
                       std::string_view legend) {
    add_side_headings(protocol);
    add_label(protocol, {PAGE_MIDDLE, 260, TextAlign::center}, "Systolic pressures, mmHg",
              SMALL_TYPE);
    add_site_labels(protocol, BRACHIAL_Y, "Brachial");
    add_both_legs(protocol, LEGS_Y);
    add_label(protocol, {PAGE_MIDDLE, INDEX_Y, TextAlign::center}, index_name, TEXT_BOLD);
    add_label(protocol, {PAGE_MIDDLE, INDEX_Y + 80, TextAlign::center}, legend, SMALL_TYPE);
}

// The indices are held in hundredths and rounded first, so that what is judged is what is shown.
// A pressure that wasn't taken is -1, and one that was deleted is 0.
void add_indices(ProtocolBuilder& protocol, const std::string& right, const std::string& left,
                 std::string_view abnormal) {
    const struct {
        int16_t x;
        const std::string& pressures;
    } sides[] = {{RIGHT_X, right}, {LEFT_X, left}};
    for (const auto& [x, pressures] : sides) {
        protocol.add("Index",
                     FormulaRecord{.formula_1 = "index = floor(100 * max(" + pressures +
                                                ") / max(pa, pb) + 0.5)",
                                   .formula_2 = "known = min(pa, pb, " + pressures + ") > 0"});
        add_result(protocol,
                   {static_cast<int16_t>(x + VALUE_WIDTH / 2), INDEX_Y, TextAlign::center},
                   {"index / 100", "known", std::string(abnormal), "%4.2f"});
    }
}

void add_pressure_pair(ProtocolBuilder& protocol, std::string_view site, char right_letter,
                       int16_t y) {
    protocol.add_pair(site, pair_pressure({right_letter, RIGHT_X, y}),
                      pair_pressure({static_cast<char>(right_letter + 1), LEFT_X, y}));
}

}  // namespace

ProtocolBuilder ankle_brachial_study() {
    ProtocolBuilder protocol("Ankle-brachial index");
    add_pressure_pair(protocol, "Brachial", 'A', BRACHIAL_Y);
    add_pressure_pair(protocol, "Posterior tibial", 'C', ANKLE_Y);
    add_pressure_pair(protocol, "Dorsalis pedis", 'E', FOOT_Y);
    protocol.add_pair("Ankle pulse volume",
                      pair_volume({'A', RIGHT_TRACE_X, TRACES_Y}, "Right ankle"),
                      pair_volume({'B', LEFT_TRACE_X, TRACES_Y}, "Left ankle"));

    add_arms_and_legs(protocol, "Ankle-brachial index", "Marked at 0.90 or below, and above 1.40");
    add_site_labels(protocol, ANKLE_Y, "Posterior tibial");
    add_site_labels(protocol, FOOT_Y, "Dorsalis pedis");
    add_pointers(protocol, ANKLE_Y, 100, 1450);
    add_pointers(protocol, FOOT_Y, 150, 1535);
    add_indices(protocol, "pc, pe", "pd, pf", "index <= 90 || index > 140");
    finish_page(protocol, "ANKLE-BRACHIAL INDEX");
    return protocol;
}

ProtocolBuilder toe_pressure_study() {
    ProtocolBuilder protocol("Toe pressure and digit PPG");
    add_pressure_pair(protocol, "Brachial", 'A', BRACHIAL_Y);
    protocol.add("Right great toe pressure", solo_pressure({'C', RIGHT_X, FOOT_Y}, SIDE_RIGHT));
    protocol.add("Left great toe pressure", solo_pressure({'D', LEFT_X, FOOT_Y}, SIDE_LEFT));
    protocol.add_pair("Great toe PPG", pair_ppg({'A', RIGHT_TRACE_X, TRACES_Y}, "Right great toe"),
                      pair_ppg({'B', LEFT_TRACE_X, TRACES_Y}, "Left great toe"));

    add_arms_and_legs(protocol, "Toe-brachial index", "Marked at 0.70 or below");
    add_site_labels(protocol, FOOT_Y, "Great toe");
    add_pointers(protocol, FOOT_Y, 95, 1600);
    add_indices(protocol, "pc", "pd", "index <= 70");
    finish_page(protocol, "TOE PRESSURE AND DIGIT PPG");
    return protocol;
}
