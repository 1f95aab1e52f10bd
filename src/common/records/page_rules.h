// How protocol records turn up on a report, for those who build a page and those who recognise one.
#pragma once

#include <optional>

#include "common/records/report_file.h"
#include "common/records/study_tests.h"

// The bytes of a title template that stand for a reading. Where a family of tests has no such
// reading the byte is an ordinary character. The bytes 1 to REPORT_BLACK choose a colour.
enum TitleCode : char {
    TITLE_CODE_GAIN = 9,
    TITLE_CODE_CUFF = 10,  // pulse volume only
    TITLE_CODE_SPEED = 11,
    TITLE_CODE_STATUS = 12,  // pulse volume only
    TITLE_CODE_PROBE = 13,   // Doppler only
    TITLE_CODE_AMPLITUDE = 14,
};

enum class WaveformFamily : uint8_t { volume, photo, doppler };

// What the six types of waveform record say about their channel.
struct ChannelLayout {
    WaveformFamily family = WaveformFamily::photo;
    Placement place;
    TraceSettings trace;
    int sample_position = 0;
    std::string title_1_template;
    std::string title_2_template;
    Range cuff_range;  // the ranges are for pulse volume only
    Range status_range;
};

// None for a record of another type.
std::optional<ChannelLayout> channel_layout(const StudyRecord& record);

// A stacked note or timer line lies this many dots below the one before it.
constexpr int STACK_STEP = 50;

// A note's label is aligned with this width, whatever its font.
constexpr int NOTE_LABEL_CHAR_WIDTH = 30;

// A timer places at most this much of a time.
constexpr size_t TIMER_TIME_LENGTH = 5;

// Where a timer site's code keeps what was timed.
constexpr int SITE_SEGMENT_MASK = 0x07;
constexpr int SITE_SIDE_SHIFT = 8;
constexpr int SITE_SIDE_MASK = 0x03;

// A site's label: its template with the side and the segment of the site code named.
std::string timer_site_label(std::string_view label_template, int site_code);

// The width in dots with which a text of this attribute is aligned.
inline int text_width(std::string_view text, uint8_t attr) {
    return text.size() * TEXT_CHAR_WIDTH[attr & TEXT_CLASS_MASK];
}
