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

// Each site line is matched by the byte before its block, which for the first is the site
// attribute.
uint8_t site_attr(const TimerRecord& timer, size_t index) {
    return bytes_of(timer)[offsetof(TimerRecord, timer_site_attr) + index * sizeof(TimerSiteBlock)];
}

bool site_takes(const TimerRecord& timer, size_t index, int record, const TextItem& item,
                uint8_t& claim, TextFlow& flow) {
    const TimerSiteBlock& site = timer.sites[index];
    const uint8_t attr = site_attr(timer, index);
    const uint8_t seen = FIRST_SITE_SEEN << index;
    const bool has_time = (site.flags & TIMER_PLACES_TEXT) != 0;
    const bool stacked = (site.flags & TIMER_STACKED) != 0;
    const bool on_its_line = stacked ? flow.on_next_line(item) : item.y == timer.place_y;

    if ((claim & seen) == 0 && has_time && on_its_line && is_time_at(item, site.x, attr)) {
        flow.begin_note(item, record);
        flow.last_y = item.y;
        claim |= seen;
        return true;
    }

    // The label's text depends on the site that was timed, so only its place is tested.
    const int label_mode = site.flags & TIMER_LABEL_MASK;
    if (label_mode != 0 && flow.continues_note(item, record)) return true;
    const bool may_stand_alone =
        label_mode == TIMER_LABEL_ALWAYS || (label_mode == TIMER_LABEL_WITH_TEXT && !has_time);
    const bool takes =
        may_stand_alone && has_attr(item, attr) && on_its_line && (stacked || item.x < site.x);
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
