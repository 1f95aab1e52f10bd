#include "common/records/exam_date.h"

#include <algorithm>

namespace {

constexpr std::string_view SEPARATORS = "  /  /       :     ";
constexpr int NOON = 12;

void put(std::string& date, ExamDateField field, std::string_view part) {
    std::string padded(field.width - std::min(part.size(), field.width), field.pad);
    date.replace(field.at, field.width, padded.append(part));
}

}  // namespace

// The parts go in from the right: one wider than its field pushes those after it along, as a
// printf would, instead of spoiling them.
std::string exam_date_of(const DateTime& at) {
    std::string date(SEPARATORS);
    put(date, EXAM_DATE_HALF, at.hour < NOON ? "AM" : "PM");
    put(date, EXAM_DATE_MINUTE, std::to_string(at.minute));
    put(date, EXAM_DATE_HOUR, std::to_string((at.hour + NOON - 1) % NOON + 1));
    put(date, EXAM_DATE_YEAR, std::to_string(at.year));
    put(date, EXAM_DATE_DAY, std::to_string(at.day));
    put(date, EXAM_DATE_MONTH, std::to_string(at.month));
    return date;
}
