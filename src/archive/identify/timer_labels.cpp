/*
 * Finds how much room a timer's labels may need, by measuring its own label directly and a site's
 * by expanding its template for each side and segment.
 */
#include "archive/identify/timer_labels.h"

#include <algorithm>

#include "common/records/page_rules.h"

int timer_own_label_width(const TimerRecord& timer) {
    return text_width(timer.timer_label.view(), timer.timer_attr);
}

std::vector<std::string> every_site_label(std::string_view label_template) {
    std::vector<std::string> labels;
    for (int side = 0; side <= SITE_SIDE_MASK; ++side) {
        for (int segment = 0; segment <= SITE_SEGMENT_MASK; ++segment) {
            // The side goes into the bits above the segment's, so each pair gives a different site
            // number.
            labels.push_back(timer_site_label(label_template, side << SITE_SIDE_SHIFT | segment));
        }
    }
    return labels;
}

int timer_site_label_width(const TimerRecord& timer, size_t site) {
    int widest = 0;
    // The widest expansion counts, since the site tested isn't known here.
    for (const std::string& label : every_site_label(timer.sites[site].label_template.view())) {
        widest = std::max(widest, text_width(label, timer.timer_site_attr));
    }
    return widest;
}
