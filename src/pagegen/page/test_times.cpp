#include "pagegen/page/test_times.h"

namespace {

// A sample lasts its speed's factor divided by FACTOR_UNIT seconds.
constexpr std::array<int, CHART_SPEEDS.size()> SPEED_SECONDS_FACTOR = {150, 75, 30, 15, 6};
constexpr int FACTOR_UNIT = 592;

// The capture time is that of the last sample; this is the time of the cursor's.
int64_t page_channel_time(const TestDataRecord& test) {
    const int after = (test.sample_count - 1 - test.view_end) * SPEED_SECONDS_FACTOR[test.speed()];
    const int seconds = after / FACTOR_UNIT + (after % FACTOR_UNIT > FACTOR_UNIT / 2 ? 1 : 0);
    return int64_t{test.capture_time} - seconds;
}

}  // namespace

float page_seconds_to(const Page& page, uint32_t time) {
    return page.exam_time == 0 || time == 0 ? 0 : int64_t{time} - page.exam_time;
}

float page_seconds_to_cursor(const Page& page, const TestDataRecord& test) {
    if (page.exam_time == 0 || test.capture_time == 0) return 0;
    return page_channel_time(test) - page.exam_time;
}
