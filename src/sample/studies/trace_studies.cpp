// The studies that are read from their traces, one site after the other.

#include "common/text/text.h"
#include "sample/pictures.h"
#include "sample/studies/page.h"
#include "sample/studies/tests.h"

namespace {

constexpr int16_t FIRST_TRACE_Y = 330;

std::string name_of(Side side) {
    return side == SIDE_RIGHT ? "Right" : "Left";
}

}  // namespace

// Works in two passes over the same sites: first the tests, then the lines from the leg to the
// traces. Both passes step by PITCH, 780 dots, so the traces start at 330, 1110 and 1890 and the
// lines end at 566, 1346 and 2126. A new site needs only a row in the table, as long as the page
// has room for it.
ProtocolBuilder leg_volume_study(Side side) {
    constexpr int16_t LEG_X = 330;
    constexpr int16_t LEG_Y = 750;
    constexpr int16_t TRACE_X = 1200;
    constexpr int16_t PITCH = TRACE_HEIGHT + 200;
    constexpr uint8_t CIRCLE_AT_THE_START = 0x10;
    const struct {
        const char* name;
        int16_t on_leg;
    } sites[] = {{"thigh", 220}, {"calf", 680}, {"ankle", 950}};

    ProtocolBuilder protocol("Pulse volume, " + text_lower(name_of(side)) + " leg");
    Placement place{'A', TRACE_X, FIRST_TRACE_Y};
    for (const auto& site : sites) {
        const std::string title = name_of(side) + ' ' + site.name;
        protocol.add(title, solo_volume(place, side, title));
        // The next letter gives the next site its own stretch of samples.
        ++place.letter;
        place.place_y += PITCH;
    }

    add_leg(protocol, side, LEG_X, LEG_Y);
    // LEG_AXIS is counted from the picture's left edge, and mirroring moves it to the other side:
    // 330 + 135 = 465 for the left leg, 330 + 330 - 135 = 525 for the right.
    const int16_t leg_axis = side == SIDE_LEFT ? LEG_X + LEG_AXIS : LEG_X + LEG_WIDTH - LEG_AXIS;
    int16_t trace_middle = FIRST_TRACE_Y + 236;
    for (const auto& site : sites) {
        add_line(protocol, {leg_axis, LEG_Y + site.on_leg, TRACE_X - 30, trace_middle}, 2,
                 CIRCLE_AT_THE_START);
        trace_middle += PITCH;
    }
    finish_page(protocol, "PULSE VOLUME RECORDING");
    return protocol;
}

ProtocolBuilder finger_ppg_study(Side side) {
    constexpr int PITCH = TRACE_HEIGHT + 200;
    constexpr std::array FINGERS = {"thumb", "index finger", "middle finger", "ring finger",
                                    "little finger"};

    ProtocolBuilder protocol("Finger PPG, " + text_lower(name_of(side)) + " hand");
    for (size_t i = 0; i < FINGERS.size(); ++i) {
        const std::string title = name_of(side) + ' ' + FINGERS[i];
        // Even fingers go in the left column and odd ones in the right, and the whole-number
        // division starts a new row after every two. The little finger, i = 4, gets letter 'E',
        // the left column and y = 330 + 2 * 780 = 1890.
        const Placement place{static_cast<char>('A' + i), i % 2 == 0 ? RIGHT_TRACE_X : LEFT_TRACE_X,
                              FIRST_TRACE_Y + i / 2 * PITCH};
        protocol.add(title, solo_ppg(place, side, title));
    }
    finish_page(protocol, "FINGER PPG");
    return protocol;
}

ProtocolBuilder venous_refill_study() {
    // A refill has twice the samples of other traces, so it starts one trace width left of the
    // middle to be centred.
    constexpr int16_t TRACE_X = PAGE_MIDDLE - TRACE_WIDTH;
    constexpr int16_t RIGHT_Y = 400;
    constexpr int16_t LEFT_Y = 1450;

    ProtocolBuilder protocol("Venous refill time");
    protocol.add("Right calf", refill({'A', TRACE_X, RIGHT_Y}, SIDE_RIGHT, "Right calf"));
    protocol.add("Left calf", refill({'B', TRACE_X, LEFT_Y}, SIDE_LEFT, "Left calf"));

    // From the START mark to the END mark, at 296 samples to 75 mm of chart.
    for (const auto& [channel, trace_y] : {std::pair{'a', RIGHT_Y}, {'b', LEFT_Y}}) {
        const int16_t y = trace_y + TRACE_HEIGHT + 60;
        // Samples become millimetres of chart, then seconds by the speed; the 1 counts the samples
        // at both marks. Marks at 100 and 247 span 148 samples or 37.5 mm, which at 2 mm/s is
        // 18.75 s.
        const std::string seconds =
            text_printf("(n%c - m%c + 1) * 75 / (296 * s%c)", channel, channel, channel);
        // The time is rounded to tenths before it is judged, so that the mark agrees with the
        // number shown: 19.96 becomes 20.0 and isn't marked. Both channels use the names "time"
        // and "known", so each result must follow its own formulas directly.
        protocol.add("Refill time",
                     FormulaRecord{
                         .formula_1 = "time = floor(10 * " + seconds + " + 0.5) / 10",
                         .formula_2 = text_printf("known = min(m%c, n%c) >= 0", channel, channel)});
        add_label(protocol, {TRACE_X, y}, "Refill time:", TEXT_BOLD);
        add_result(protocol, {TRACE_X + 400, y}, {"time", "known", "time < 20", "%.1f s"});
    }
    add_label(protocol, {PAGE_MIDDLE, 2400, TextAlign::center}, "Marked below 20 seconds",
              SMALL_TYPE);
    finish_page(protocol, "VENOUS REFILL TIME");
    return protocol;
}
