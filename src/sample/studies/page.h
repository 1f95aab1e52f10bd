// What the sample studies put on their report pages beside the tests.
#pragma once

#include "sample/studies/studies.h"

// The patient faces the reader, so the right side is on the page's left.
constexpr int PAGE_MIDDLE = REPORT_PAGE_WIDTH / 2;
constexpr int RIGHT_TRACE_X = 200;
constexpr int LEFT_TRACE_X = 1312;

// Font classes, to which TEXT_BOLD and TEXT_UNDERLINE may be added.
constexpr uint8_t LARGE_TYPE = 0;
constexpr uint8_t SMALL_TYPE = 1;

struct Spot {
    int16_t x;
    int16_t y;
    TextAlign align = TextAlign::left;
};

void add_label(ProtocolBuilder& protocol, Spot at, std::string_view text,
               uint8_t type = LARGE_TYPE);
void add_line(ProtocolBuilder& protocol, ClipWindow from_to, int width = 2,
              uint8_t end_markers = 0);

// Each is a formula, but for the format.
struct Result {
    std::string value;
    std::string known;
    std::string abnormal;
    std::string_view format;
};

// An abnormal result is also underlined, since a mono printer has no colour to show.
void add_result(ProtocolBuilder& protocol, Spot at, const Result& result);

// The outline of one leg, with its top left corner here, or both legs around the page's middle.
void add_leg(ProtocolBuilder& protocol, Side side, int16_t x, int16_t y);
void add_both_legs(ProtocolBuilder& protocol, int16_t y);

// "RIGHT" and "LEFT" over the two halves of the page.
void add_side_headings(ProtocolBuilder& protocol);

// The rule under the patient's data, lines for the reader's findings, and the page header.
void finish_page(ProtocolBuilder& protocol, std::string_view title);
