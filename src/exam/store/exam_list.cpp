#include "exam/store/exam_list.h"

#include "common/records/exam_date.h"
#include "common/records/paths.h"
#include "common/text/text.h"

namespace {

constexpr size_t LONGEST_FILE_NAME = 12;
constexpr size_t PATIENT_COLUMN_WIDTH = 29;
constexpr size_t DATE_COLUMN = 60;

// Year, month, day, hour and minutes of the exam date, so that they sort as text. A month may
// have been typed with a leading zero, and 12 o'clock is the first hour of its half of the day.
std::string date_key(const CurrentPatientEntry& entry) {
    // Lifts every afternoon hour above every morning one, whatever its digits.
    constexpr char AFTERNOON = 65;
    const std::string date = entry.line.substr(DATE_COLUMN);
    std::string month(EXAM_DATE_MONTH.of(date));
    if (month[0] == '0') month[0] = ' ';
    std::string hour(EXAM_DATE_HOUR.of(date));
    if (hour == "12") hour = " 0";
    if (date[EXAM_DATE_HALF.at] > 'A') hour[0] += AFTERNOON;
    return std::string(EXAM_DATE_YEAR.of(date)) + month + std::string(EXAM_DATE_DAY.of(date)) +
           hour + std::string(EXAM_DATE_MINUTE.of(date));
}

std::string patient_key(const CurrentPatientEntry& entry) {
    return text_lower(entry.line.substr(0, PATIENT_COLUMN_WIDTH));
}

}  // namespace

std::string exam_list_line(const std::string& name, const std::string& study,
                           const std::string& date) {
    return text_printf("%-29.29s\263%-29.29s\263%-20.20s", name.c_str(), study.c_str(),
                       date.c_str());
}

bool exam_list_takes_name(std::string_view file_name) {
    return file_name.size() <= LONGEST_FILE_NAME && is_bare_file_name(file_name);
}

void exam_list_sort(std::vector<CurrentPatientEntry>& entries) {
    std::ranges::stable_sort(entries, {}, date_key);
}

std::string exam_list_path(const SetupBlock& setup, const ExamList& list,
                           const CurrentPatientEntry& entry) {
    return (list.in_data_directory ? setup.data_dir.str() : setup.archive_path_1.str()) +
           entry.file_name;
}

std::vector<CurrentPatientEntry> exam_list_pick(const ExamList& list, Scope scope) {
    if (scope == Scope::all || list.empty()) return list.entries;
    if (scope == Scope::page) return {list.selected()};
    std::vector<CurrentPatientEntry> picked = list.entries;
    std::erase_if(picked, [&](const CurrentPatientEntry& entry) {
        return patient_key(entry) != patient_key(list.selected());
    });
    return picked;
}
