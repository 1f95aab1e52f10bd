#include "archive/identify/timer_matching.h"

namespace {

enum TimerClaims : uint8_t { RESULT_SEEN = 0x02, LABEL_SEEN = 0x04, FIRST_SITE_SEEN = 0x08 };

bool has_attr(const TextItem& item, uint8_t timer_attr) {
    return item.attr == (timer_attr & ~TIMER_ATTR_RIGHT_ALIGNED);
}

bool is_time_at(const TextItem& item, int x, uint8_t timer_attr) {
    const bool right = (timer_attr & TIMER_ATTR_RIGHT_ALIGNED) != 0;
    return has_attr(item, timer_attr) &&
           aligned_at(item, x, right ? TextAlign::right : TextAlign::left);
}

bool takes_result(const TimerRecord& timer, int record, const TextItem& item, uint8_t& claim,
                  TextFlow& flow) {
    if ((claim & RESULT_SEEN) != 0 || (timer.timer_flags & TIMER_PLACES_TEXT) == 0) return false;
    if (item.y != timer.place_y || !is_time_at(item, timer.place_x, timer.timer_attr)) return false;
    flow.begin_note(item, record);
    flow.last_y = item.y;
    claim |= RESULT_SEEN;
    return true;
}

bool takes_label(const TimerRecord& timer, int record, const TextItem& item, uint8_t& claim,
                 TextFlow& flow) {
    if ((claim & LABEL_SEEN) != 0 || (timer.timer_flags & TIMER_LABEL_MASK) == 0) return false;
    if (!timer.timer_label.view().starts_with(item.text)) return false;
    if (!flow.continues_note(item, record)) {
        if (item.y != timer.place_y || !has_attr(item, timer.timer_attr)) return false;
        flow.last_y = item.y;
    }
    claim |= LABEL_SEEN;
    return true;
}

// Bit 7 of the site attribute only moves a site's time. A line that places no time can show only
// its label, which the bit doesn't move, so there the bit is left out of the comparison.
uint8_t label_attr(const TimerRecord& timer, bool has_time) {
    return has_time ? timer.timer_site_attr : timer.timer_site_attr & ~TIMER_ATTR_RIGHT_ALIGNED;
}

bool site_takes(const TimerRecord& timer, size_t index, int record, const TextItem& item,
                uint8_t& claim, TextFlow& flow) {
    const TimerSiteBlock& site = timer.sites[index];
    const uint8_t seen = FIRST_SITE_SEEN << index;
    const bool has_time = (site.flags & TIMER_PLACES_TEXT) != 0;
    const bool stacked = (site.flags & TIMER_STACKED) != 0;
    const bool on_its_line = stacked ? flow.on_next_line(item) : item.y == site.y;

    if ((claim & seen) == 0 && has_time && on_its_line &&
        is_time_at(item, site.x, timer.timer_site_attr)) {
        flow.begin_note(item, record);
        flow.last_y = item.y;
        claim |= seen;
        return true;
    }

    // The label's text depends on the site that was timed, so only its place is tested.
    const int label_mode = site.flags & TIMER_LABEL_MASK;
    if (label_mode != 0 && flow.continues_note(item, record)) return true;

    // Once a line's time is seen, its label can only follow it. Standing alone on the next line,
    // the text is the next site's.
    if ((claim & seen) != 0) return false;
    const bool may_stand_alone =
        label_mode == TIMER_LABEL_ALWAYS || (label_mode == TIMER_LABEL_WITH_TEXT && !has_time);
    const bool takes = may_stand_alone && item.attr == label_attr(timer, has_time) && on_its_line &&
                       (stacked || item.x < site.x);
    if (takes) flow.last_y = item.y;
    return takes;
}

}  // namespace

bool timer_takes(const TimerRecord& timer, int record, const TextItem& item, uint8_t& claim,
                 TextFlow& flow) {
    if (takes_result(timer, record, item, claim, flow)) return true;
    if (takes_label(timer, record, item, claim, flow)) return true;
    for (size_t index = 0; index < timer.sites.size(); ++index) {
        if (site_takes(timer, index, record, item, claim, flow)) return true;
    }
    return false;
}
