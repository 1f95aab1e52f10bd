#include "archive/identify/title_test.h"

namespace {

constexpr int NUMBER_WIDTH = 3;
constexpr int SHORT_NUMBER_WIDTH = 2;
constexpr int GAIN_IN_MMHG_WIDTH = 14;  // " 1.5 mmHg/20mm"
constexpr int GAIN_IN_HZ_WIDTH = 9;     // "512 Hz/mm"
constexpr int HIGHLIGHT_WIDTH = 2;      // a colour code before the value, and one after it
constexpr int LITERAL = 0;

bool is_colour_or_end(uint8_t byte) {
    return byte <= REPORT_BLACK;
}

int gain_width(const ChannelLayout& channel) {
    const GainKind kind = channel.trace.gain_kind;
    switch (channel.family) {
    case WaveformFamily::volume:
        return kind != GAIN_KIND_FACTOR ? GAIN_IN_MMHG_WIDTH : NUMBER_WIDTH;
    case WaveformFamily::doppler: return kind == GAIN_KIND_HZ ? GAIN_IN_HZ_WIDTH : NUMBER_WIDTH;
    default: return NUMBER_WIDTH;
    }
}

// How many characters a template byte became, given the first of them; LITERAL if it was copied.
int expanded_width(char code, char first, const ChannelLayout& channel) {
    const int highlight = is_colour_or_end(first) ? HIGHLIGHT_WIDTH : 0;
    const WaveformFamily family = channel.family;
    switch (code) {
    case TITLE_CODE_GAIN: return highlight + gain_width(channel);
    case TITLE_CODE_CUFF:
    case TITLE_CODE_STATUS:
        return family == WaveformFamily::volume ? highlight + NUMBER_WIDTH : LITERAL;
    case TITLE_CODE_SPEED:
    case TITLE_CODE_AMPLITUDE: return SHORT_NUMBER_WIDTH;
    case TITLE_CODE_PROBE: return family == WaveformFamily::doppler ? 1 : LITERAL;
    default: return is_colour_or_end(code) ? 1 : LITERAL;
    }
}

}  // namespace

// A title may go on after its template has ended.
bool ident_title_test(std::string_view title, std::string_view pattern,
                      const ChannelLayout& channel) {
    size_t position = 0;
    for (const char code : pattern) {
        if (position > title.size()) break;
        const char character = position < title.size() ? title[position] : '\0';
        const int width = expanded_width(code, character, channel);
        if (width == LITERAL && code != character) return false;
        position += std::max(width, 1);
    }
    return true;
}
