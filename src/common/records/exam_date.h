// The exam date as a report holds it and the exam lists sort by it: " 3/03/2004  1:05 PM", on the
// 12-hour clock.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/clock.h"

// Where a part of the date stands, and what fills it out to its width.
struct ExamDateField {
    size_t at;
    size_t width;
    char pad;

    std::string_view of(std::string_view date) const { return date.substr(at, width); }
};

constexpr ExamDateField EXAM_DATE_MONTH{0, 2, ' '};
constexpr ExamDateField EXAM_DATE_DAY{3, 2, '0'};
constexpr ExamDateField EXAM_DATE_YEAR{6, 4, '0'};
constexpr ExamDateField EXAM_DATE_HOUR{11, 2, ' '};  // midnight and noon are both 12
constexpr ExamDateField EXAM_DATE_MINUTE{14, 2, '0'};
constexpr ExamDateField EXAM_DATE_HALF{17, 2, ' '};  // "AM" or "PM"

std::string exam_date_of(const DateTime& at);
