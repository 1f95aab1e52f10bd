/*
 * Expands a channel's title template one character at a time: codes are replaced by readings of
 * the test, and other characters pass through. The title carries its current colour along, so that
 * a highlighted reading can return to it. Amplitudes are measured in the channel's stored samples,
 * which must be in place before the expansion. Expanding a gain code may change the gain kind in
 * the channel, and whoever asks for the gain text afterwards gets the changed one.
 */
#include "pagegen/page/titles.h"

#include "common/text/text.h"

namespace {

// By gain kind and gain index. The live screen labels the two highest Hz/mm gains " 784" and
// " 584" (common/chart/lettering.cpp); the report says 768 and 512, and both stay as they are.
constexpr std::array<std::array<std::string_view, TEST_MAX_GAIN + 1>, 4> GAIN_TEXT_TABLE = {{
    {".50", ".75", "  1", "1.5", "  2", "  3", "  4", "  6", "  8", " 12", " 16"},
    {"768", "512", "384", "256", "192", "128", " 96", " 64", " 48", " 32", " 24"},
    {"   6", "   4", "   3", "   2", " 1.5", "   1", " .75", "  .5", ".375", " .25", ".188"},
    {"244", "N/A", "122", "N/A", " 61", "N/A", " 30", "N/A", " 15", "N/A", "7.6"},
}};

constexpr int LARGEST_READING = 999;

// The samples that a pulse is expected to last, by speed index. The slow charts don't show pulses.
constexpr std::array<size_t, CHART_SPEEDS.size()> PULSE_WINDOWS = {0, 0, 15, 30, 75};
// At speed index 2, with a window of 15, a channel needs at least 45 samples.
constexpr size_t WINDOWS_NEEDED = 3;
constexpr size_t RISE_DIVISOR = 3;  // a rise for a third of a window belongs to the pulse before
constexpr int LEVELS = 256;
constexpr int CHART_HEIGHT_MM = 40;

struct Title {
    std::string text;
    char colour = REPORT_BLACK;
};

// The highlight and the colour are characters within the text, so the title's own colour has to be
// put back after the reading.
void append_reading(Title& title, std::string_view reading, bool is_unusual) {
    if (is_unusual) title.text += static_cast<char>(REPORT_HIGHLIGHT);
    title.text += reading;
    if (is_unusual) title.text += title.colour;
}

void append_pressure(Title& title, int mmhg, Range usual) {
    // The limits apply before the comparison, so 1200 is both shown and judged as 999.
    const int shown = std::clamp(mmhg, 0, LARGEST_READING);
    append_reading(title, text_printf("%3d", shown), shown < usual.min || shown > usual.max);
}

void append_gain(Title& title, Channel& channel) {
    const WaveformFamily family = channel.layout.family;
    // A reference, so that the choice below is stored in the channel and page_gain_text sees it.
    GainKind& kind = channel.layout.trace.gain_kind;
    if (family == WaveformFamily::doppler &&
        (kind == GAIN_KIND_HZ || kind == GAIN_KIND_EARLIER_HZ)) {
        kind = (channel.test.flags & TEST_SCALE_ALT) != 0 ? GAIN_KIND_EARLIER_HZ : GAIN_KIND_HZ;
    }
    // A gain is highlighted when the test was taken at another one than the layout names.
    append_reading(title, page_gain_text(channel),
                   channel.layout.trace.gain != channel.test.gain_index);
    if (family == WaveformFamily::volume && kind == GAIN_KIND_MMHG) title.text += " mmHg/20mm";
    if (family == WaveformFamily::doppler && kind == GAIN_KIND_HZ) title.text += " Hz/mm";
}

int page_scale_pressure(uint16_t status_value) {
    return scaled_status(status_value);
}

// Any other code gives 8.
char probe_megahertz(int probe_code) {
    if (probe_code == PROBE_DOPPLER_5) return '5';
    return probe_code == PROBE_DOPPLER_4 ? '4' : '8';
}

// The foot of the pulse that peaks at the last of these samples.
int valley_before(std::span<const uint8_t> samples, size_t rise_limit) {
    const int peak = samples.back();
    int valley = peak;
    size_t rises = 0;
    // Walks back from the peak and keeps the lowest sample. It ends at a sample above the peak, or
    // once `rise_limit` samples since the last new low were above that low; they needn't be
    // neighbours. With a limit of 3, the samples 90, 40, 60, 50, 20, 80 give 20: 50, 60 and 40 are
    // the three rises.
    for (auto sample = samples.rbegin(); sample != samples.rend() && *sample <= peak; ++sample) {
        if (*sample > valley && ++rises == rise_limit) break;
        if (*sample < valley) {
            valley = *sample;
            rises = 0;
        }
    }
    return valley;
}

// The height of the tallest pulse, in millimetres of chart.
std::string page_amplitude(std::span<const uint8_t> samples, size_t speed_index) {
    // A speed index past the table gets no window, and so "**" like the slow charts.
    const size_t window = speed_index < PULSE_WINDOWS.size() ? PULSE_WINDOWS[speed_index] : 0;
    if (window == 0 || samples.size() < WINDOWS_NEEDED * window) return "**";
    // The first window is left out of the search, so at least that many samples lie before the
    // peak for finding its foot.
    const auto peak = std::ranges::max_element(samples.subspan(window));
    const int valley = valley_before({samples.begin(), peak + 1}, window / RISE_DIVISOR);
    // Adding half of LEVELS rounds to the nearest millimetre: a height of 100 levels gives 4128 /
    // 256, so 16.
    return text_printf("%2.2d", ((*peak - valley) * CHART_HEIGHT_MM + LEVELS / 2) / LEVELS);
}

void append_code(Title& title, Channel& channel, char code) {
    const ChannelLayout& layout = channel.layout;
    const TestDataRecord& test = channel.test;
    if (code == TITLE_CODE_GAIN) {
        append_gain(title, channel);
    } else if (code == TITLE_CODE_SPEED) {
        title.text += text_printf("%2d", CHART_SPEEDS[test.speed()]);
    } else if (code == TITLE_CODE_AMPLITUDE) {
        title.text += page_amplitude(channel.samples, test.speed_index);
    } else if (code == TITLE_CODE_CUFF && layout.family == WaveformFamily::volume) {
        append_pressure(title, test.value_at(test.view_end), layout.cuff_range);
    } else if (code == TITLE_CODE_STATUS && layout.family == WaveformFamily::volume) {
        append_pressure(title, page_scale_pressure(test.status_value), layout.status_range);
    } else if (code == TITLE_CODE_PROBE && layout.family == WaveformFamily::doppler) {
        title.text += probe_megahertz(test.probe_code);
    } else {
        // A colour character is remembered and also stays in the text. The cast matters where char
        // is signed: a byte above 127 would be negative and pass for a colour. Codes that don't
        // suit the channel's family end up here too.
        if (static_cast<uint8_t>(code) <= REPORT_BLACK) title.colour = code;
        title.text += code;
    }
}

}  // namespace

std::string page_expand_title(Channel& channel, std::string_view title_template) {
    Title title;
    for (const char code : title_template) append_code(title, channel, code);
    return title.text;
}

std::string_view page_gain_text(const Channel& channel) {
    // A kind past the last row of the table uses that last row.
    const GainKind kind = std::min(channel.layout.trace.gain_kind, GAIN_KIND_EARLIER_HZ);
    return GAIN_TEXT_TABLE[kind][channel.test.gain()];
}
