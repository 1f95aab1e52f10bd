// How wide the labels of a timer's lines can be. A label that would start left of the page isn't
// placed, and one on a line that places no time ends at the line's x.
#pragma once

#include <string>
#include <vector>

#include "common/records/study_layout.h"

// A site's label from its template, for each site that a test can name.
std::vector<std::string> every_site_label(std::string_view label_template);

// The timer's own label, or a site's, with whatever site its test names.
int timer_own_label_width(const TimerRecord& timer);
int timer_site_label_width(const TimerRecord& timer, size_t site);

// Whether a label that ends at x may be too wide to be placed.
inline bool label_may_start_off_page(int x, int widest) {
    return x - widest < 0;
}
