// The two lines under a waveform, and the readings that go into them.
#pragma once

#include "common/records/page_rules.h"

struct Channel {
    ChannelLayout layout;
    const TestDataRecord& test;
    std::span<const uint8_t> samples;  // as they are on the page
};

// Writing a Doppler gain sets the layout's gain kind to the scale that the test was taken in.
std::string page_expand_title(Channel& channel, std::string_view title_template);

std::string_view page_gain_text(const Channel& channel);
