#include "exam/store/exam_list.h"

#include "common/records/paths.h"
#include "common/text/text.h"

namespace {

constexpr size_t LONGEST_FILE_NAME = 12;
constexpr size_t PATIENT_COLUMN_WIDTH = 29;
constexpr size_t DATE_COLUMN = 60;

// Year, month, day, hour and minutes of " 3/03/2004  1:05 PM", so that they sort as text.
std::string date_key(const CurrentPatientEntry& entry) {
    constexpr char AFTERNOON = 65;
    const std::string date = entry.line.substr(DATE_COLUMN);
    std::string month = date.substr(0, 2);
    if (month[0] == '0') month[0] = ' ';
    std::string hour = date.substr(11, 2);
    if (hour == "12") hour = " 0";
    if (date[17] > 'A') hour[0] += AFTERNOON;
    return date.substr(6, 4) + month + date.substr(3, 2) + hour + date.substr(14, 2);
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
