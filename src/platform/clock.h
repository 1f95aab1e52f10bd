// The DOS clock. It knows no time zone: its seconds count from 1970-01-01 00:00 on the wall.
#pragma once

#include <cstdint>
#include <optional>

struct DateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;
    int hour = 0;  // 0..23
    int minute = 0;
    int second = 0;
};

// The present time.
int64_t dos_time();

DateTime date_time_of(int64_t seconds);

// None for a date or a time of day that doesn't exist.
std::optional<int64_t> seconds_of(const DateTime& date_time);

// Waits.
void delay_ms(int milliseconds);
