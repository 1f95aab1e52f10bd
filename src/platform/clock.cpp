/*
 * Reads the machine's calendar and converts between its seconds and calendar fields. Both
 * conversions use the UTC functions, so the host's time zone never shifts a result.
 */
#include "platform/clock.h"

#include <ctime>

#include "platform/host/machine.h"

namespace {

constexpr int TM_FIRST_YEAR = 1900;

}  // namespace

int64_t dos_time() {
    machine_poll();
    return machine_calendar_seconds();
}

DateTime date_time_of(int64_t seconds) {
    const time_t time = seconds;
    tm parts{};
    gmtime_r(&time, &parts);
    return {parts.tm_year + TM_FIRST_YEAR,
            parts.tm_mon + 1,
            parts.tm_mday,
            parts.tm_hour,
            parts.tm_min,
            parts.tm_sec};
}

std::optional<int64_t> seconds_of(const DateTime& date_time) {
    const tm given{.tm_sec = date_time.second,
                   .tm_min = date_time.minute,
                   .tm_hour = date_time.hour,
                   .tm_mday = date_time.day,
                   .tm_mon = date_time.month - 1,
                   .tm_year = date_time.year - TM_FIRST_YEAR};
    // timegm rewrites its argument into a real date, so the fields are kept apart to compare them
    // afterwards. 30 February comes back as a day in March, and the changed month shows that the
    // date doesn't exist.
    tm normal = given;
    const time_t seconds = timegm(&normal);
    const bool exists = normal.tm_sec == given.tm_sec && normal.tm_min == given.tm_min &&
                        normal.tm_hour == given.tm_hour && normal.tm_mday == given.tm_mday &&
                        normal.tm_mon == given.tm_mon;
    return exists ? std::optional<int64_t>(seconds) : std::nullopt;
}

// A negative or zero wait gives a moment that isn't in the future.
void delay_ms(int milliseconds) {
    machine_wait_until(machine_now() + milliseconds * MILLISECOND);
}
