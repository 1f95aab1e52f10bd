// The timer's result, and a line for each of the four sites that it can time.

#include "pagegen/page/elements.h"
#include "pagegen/page/test_times.h"

namespace {

// Where the timer keeps a site in its test: the text among the result text, after its own; the time
// among the samples; the code among the values.
constexpr size_t SITE_TEXT_STEP = 10;
constexpr size_t SITE_TIME_STEP = 10;

// A time, and a label that ends where the time begins. Either may be missing.
struct TimerLine {
    int x = 0;
    int y = 0;
    uint8_t attr = 0;
    std::optional<std::string> time;
    std::optional<std::string> label;
};

bool place_line(Page& page, const TimerLine& line) {
    // A line with neither part leaves last_text_y alone, so a stacked line after it leaves no gap.
    if (line.time || line.label) page.last_text_y = line.y;
    // The alignment bit belongs to the record only and must not reach the text's own attribute.
    const uint8_t attr = line.attr & ~TIMER_ATTR_RIGHT_ALIGNED;
    // Without a time there is nothing to align, and the label simply ends at line.x.
    const bool right_aligned = line.time && (line.attr & TIMER_ATTR_RIGHT_ALIGNED) != 0;
    const int time_x = right_aligned ? std::max(line.x - text_width(*line.time, attr), 0) : line.x;
    if (line.time && !page_add_text(page, time_x, line.y, attr, *line.time)) return false;
    if (!line.label) return true;

    // With x at 400, a time 60 wide and a label 90 wide, a right-aligned time starts at 340 and
    // its label at 250; otherwise they start at 400 and 310. A label that would start left of 0 is
    // dropped without an error, whereas a time is moved to 0.
    const int label_x =
        line.x - (right_aligned ? text_width(*line.time, attr) : 0) - text_width(*line.label, attr);
    return label_x < 0 || page_add_text(page, label_x, line.y, attr, *line.label);
}

bool wants_time(uint8_t flags, bool has_result) {
    return has_result && (flags & TIMER_PLACES_TEXT) != 0;
}

bool wants_label(uint8_t flags, bool has_result) {
    const int mode = flags & TIMER_LABEL_MASK;
    return mode == TIMER_LABEL_ALWAYS || (mode == TIMER_LABEL_WITH_TEXT && has_result);
}

// A shorter time ends at its zero. One that fills all TIMER_TIME_LENGTH characters has none, and
// the whole slot is taken.
std::string time_text_at(const TestDataRecord& test, size_t offset) {
    const std::string_view text(&test.result_text.chars[offset], TIMER_TIME_LENGTH);
    return std::string(text.substr(0, text.find('\0')));
}

// Two neighbouring samples hold the halves of one 32-bit time, joined as they lie in memory. Site
// 2 uses samples 20 and 21.
uint32_t site_time(const TestDataRecord& test, size_t site) {
    const size_t at = site * SITE_TIME_STEP;
    return std::bit_cast<U32>(std::array{test.samples[at], test.samples[at + 1]});
}

bool page_timer_site(Page& page, const TimerRecord& record, const TestDataRecord& test,
                     size_t site) {
    const TimerSiteBlock& block = record.sites[site];
    // The timer's own text is at 0, so site 0 starts at character 10 and site 3 at 40.
    const std::string time = time_text_at(test, (site + 1) * SITE_TEXT_STEP);
    const bool stacked = (block.flags & TIMER_STACKED) != 0;
    // A stacked site hangs below the last line placed, so the sites must be placed in order.
    TimerLine line{.x = block.x,
                   .y = stacked ? page.last_text_y + STACK_STEP : int{block.y},
                   .attr = record.timer_site_attr};
    if (wants_time(block.flags, !time.empty())) line.time = time;
    if (wants_label(block.flags, !time.empty())) {
        line.label = timer_site_label(block.label_template.view(), test.values[site]);
    }
    return place_line(page, line);
}

// Each formula finds its own time in "tm": first the timer's, then that of each site in turn.
// Assignments carry over from one formula to the next.
void run_formulas(Page& page, const TimerRecord& record, const TestDataRecord& test) {
    formula_assign(page.variables, "tm", page_seconds_to(page, test.capture_time));
    page_eval(page, record.timer_formula);
    for (size_t site = 0; site < record.sites.size(); ++site) {
        formula_assign(page.variables, "tm", page_seconds_to(page, site_time(test, site)));
        page_eval(page, record.sites[site].formula);
    }
}

}  // namespace

bool page_timer_texts(Page& page, const TimerRecord& record, const TestDataRecord& test,
                      bool has_data) {
    if (page.last_text_y < 0) page.last_text_y = record.place_y;
    // All formulas run before any line is placed. Without data none run, and the variables keep
    // their values.
    if (has_data) run_formulas(page, record, test);

    TimerLine line{.x = record.place_x, .y = record.place_y, .attr = record.timer_attr};
    if (wants_time(record.timer_flags, has_data)) line.time = time_text_at(test, 0);
    if (wants_label(record.timer_flags, has_data) && !record.timer_label.empty()) {
        line.label = record.timer_label.view();
    }
    if (!place_line(page, line)) return false;

    // The sites are visited even without data: their times are empty then, but a label set to
    // TIMER_LABEL_ALWAYS still shows.
    for (size_t site = 0; site < record.sites.size(); ++site) {
        if (!page_timer_site(page, record, test, site)) return false;
    }
    return true;
}
