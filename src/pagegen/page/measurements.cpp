// Waveforms and pressures: their places in the header, and the variables that formulas read.

#include "pagegen/page/elements.h"
#include "pagegen/page/test_times.h"
#include "pagegen/page/titles.h"

namespace {

constexpr int SAMPLES_PER_MARKER_BYTE = 8;
constexpr uint8_t FIRST_MARKER_BIT = 0x80;
constexpr int MARKED_LEVEL_ZERO = 0x100;
constexpr size_t PRESSURE_DIGITS = 3;
constexpr int PRESSURE_TOO_HIGH = 1000;

// Only capitals pass, which keeps `letter - 'A'` within a table of `count` entries.
bool is_among_first_letters(char letter, int count) {
    return letter >= 'A' && letter < 'A' + count;
}

// Family "g" and letter 'C' make "gC", which formula_set_builtin turns into the built-in name
// "gc".
void set_reading(Page& page, const std::string& family, char letter, float value) {
    formula_set_builtin(page.variables, family + letter, value);
}

void set_marker(Page& page, const std::string& family, char letter, const TestDataRecord& test,
                int marker) {
    // A negative marker leaves both variables as they are: the position and, under the same name
    // with "v" added, the sample there.
    if (marker < 0) return;
    set_reading(page, family, letter, marker);
    formula_set_builtin(page.variables, family + letter + 'v', test.sample_at(marker));
}

// The renderers refuse a whole page for one channel that starts anywhere else.
bool is_sample_position(int position) {
    return position < TEST_MAX_SAMPLES && position % SAMPLES_PER_MARKER_BYTE == 0;
}

// A marked sample is a spike to the edge of the chart.
void store_sample(ReportHeader& header, int position, int word) {
    if (word >= MARKED_LEVEL_ZERO) {
        // The bit must be set before the word is reduced to a byte below. Bits run from the
        // highest down: position 10 sets 0x20 in byte 1.
        header.marker_bits[position / SAMPLES_PER_MARKER_BYTE] |=
            FIRST_MARKER_BIT >> (position % SAMPLES_PER_MARKER_BYTE);
        // A word of exactly 0x100 becomes 255, and a greater one becomes 0.
        word = word == MARKED_LEVEL_ZERO ? UINT8_MAX : 0;
    }
    header.sample_bytes[position] = static_cast<uint8_t>(word);
}

std::span<const uint8_t> store_review_window(ReportHeader& header, int position,
                                             const TestDataRecord& test) {
    // The window excludes view_start and includes view_end. A start of 99 and an end of 499 give
    // samples 100 to 499, so 400 of them. The count is 0 when the end lies before the start, and
    // it is cut to the room left after `position`. The span given back looks into the header
    // itself, so it holds only as long as the header does.
    const int first = std::max(test.view_start + 1, 0);
    const int last = std::min<int>(test.view_end, TEST_MAX_SAMPLES - 1);
    const int count = std::clamp(last + 1 - first, 0, TEST_MAX_SAMPLES - position);
    for (int i = 0; i < count; ++i) store_sample(header, position + i, test.samples[first + i]);
    return std::span(header.sample_bytes).subspan(position, count);
}

void set_channel_readings(Page& page, const Channel& channel) {
    const char letter = channel.layout.place.letter;
    const TestDataRecord& test = channel.test;
    // Only the volume family sets "c" and "v"; for a channel of another family they keep their
    // values.
    if (channel.layout.family == WaveformFamily::volume) {
        set_reading(page, "c", letter, test.value_at(test.view_end));
        set_reading(page, "v", letter, test.status_value);
    }
    // The gain has no number of its own here: its title text, such as "1.5", is evaluated as a
    // formula.
    set_reading(page, "g", letter, formula_eval(page.variables, page_gain_text(channel)));
    set_reading(page, "s", letter, CHART_SPEEDS[test.speed()]);
    set_reading(page, "w", letter, channel.samples.size());
    set_marker(page, "m", letter, test, test.marker_1);
    set_marker(page, "n", letter, test, test.marker_2);
    set_reading(page, "tw", letter, page_seconds_to_cursor(page, test));
}

// What the operator entered, or else the cuff pressure at the cursor.
std::string pressure_text(const TestDataRecord& test) {
    if (!test.output_text.empty()) return std::string(test.output_text.view());
    const int mmhg = test.value_at(test.view_end);
    return mmhg < PRESSURE_TOO_HIGH ? std::to_string(mmhg).substr(0, PRESSURE_DIGITS) : "***";
}

// `result` is what formulas get to see of it.
void place_pressure(Page& page, Placement place, uint8_t style, const TestDataRecord& test,
                    std::string_view result) {
    // A letter outside the table puts nothing in the header and sets neither "p" nor "tp".
    if (!is_among_first_letters(place.letter, REPORT_VALUE_LABELS)) return;
    page.header.value_labels[place.letter - 'A'] = {
        .x = place.place_x, .y = place.place_y, .style = style, .text = pressure_text(test)};
    // The label above shows pressure_text, but formulas get the value of `result`, which differs
    // for a timed pair cuff.
    set_reading(page, "p", place.letter, formula_eval(page.variables, result));
    set_reading(page, "tp", place.letter, page_seconds_to_cursor(page, test));
}

}  // namespace

void page_waveform_channel(Page& page, ChannelLayout layout, const TestDataRecord& test) {
    // The place and position are copied out because the layout is moved into the channel below.
    // That channel has its own layout, so a gain kind changed while titles expand doesn't reach
    // the caller's record.
    const Placement place = layout.place;
    const int position = layout.sample_position;
    // These checks come before anything is stored, so a refused channel leaves the header and the
    // variables untouched.
    if (test.deleted() || !is_among_first_letters(place.letter, REPORT_CHANNELS) ||
        !is_sample_position(position)) {
        return;
    }

    // The samples must be stored before the titles expand, because the amplitude in a title is
    // measured from them.
    Channel channel{std::move(layout), test, store_review_window(page.header, position, test)};
    const std::string title_1 = page_expand_title(channel, channel.layout.title_1_template);
    const std::string title_2 = page_expand_title(channel, channel.layout.title_2_template);
    page.header.channels[place.letter - 'A'] = {.x = place.place_x,
                                                .y = place.place_y,
                                                .first_sample = position,
                                                .sample_count = channel.samples.size(),
                                                .baseline = static_cast<uint8_t>(test.baseline),
                                                .trace_flags = channel.layout.trace.baseline_flags,
                                                .marker_1 = test.marker_1,
                                                .marker_2 = test.marker_2,
                                                .title_1 = page_add_title(page, title_1),
                                                .title_2 = page_add_title(page, title_2)};
    // This follows the titles because their expansion may switch the gain kind, and "g" is read
    // from the kind that results.
    set_channel_readings(page, channel);
}

void page_pressure_value(Page& page, const SoloCuffRecord& record, const TestDataRecord& test) {
    place_pressure(page, record.place, record.value_style, test, pressure_text(test));
}

void page_pressure_value(Page& page, const PairCuffRecord& record, const TestDataRecord& test) {
    const bool is_timed = (record.value_style & CAPTURE_TIME_IS_RESULT) != 0;
    place_pressure(page, record.place, record.value_style, test,
                   is_timed ? std::string(test.result_text.view()) : pressure_text(test));

    // Unlike a waveform, a pressure also says that it has no marker.
    const char letter = record.place.letter;
    // The marker variables stop at the last channel letter, while "p" and "tp" go on to "z".
    if (!is_among_first_letters(letter, REPORT_CHANNELS)) return;
    // These two write the marker even when it is negative, which set_marker would skip, so a
    // position from an earlier test with the same letter doesn't linger. For a marker that exists,
    // set_marker then adds the sample value.
    set_reading(page, "pm", letter, test.marker_1);
    set_reading(page, "pn", letter, test.marker_2);
    set_marker(page, "pm", letter, test, test.marker_1);
    set_marker(page, "pn", letter, test, test.marker_2);
}
