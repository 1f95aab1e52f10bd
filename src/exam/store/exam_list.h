// The list of exams that the list screens work on: the current ones, or those a search found.
#pragma once

#include <optional>
#include <vector>

#include "common/records/report_file.h"

constexpr size_t EXAM_LIST_CAPACITY = 100;

struct CurrentPatientEntry {
    std::string file_name;  // the report's, bare
    std::string line;       // from exam_list_line
};

struct ListCursor {
    int top = 0;  // the first row shown
    int selected = 0;
};

struct ExamList {
    bool in_data_directory = true;  // else the reports are in archive 1
    std::vector<CurrentPatientEntry> entries;
    ListCursor cursor;

    bool empty() const { return entries.empty(); }
    const CurrentPatientEntry& selected() const { return entries[cursor.selected]; }
};

// The three columns, 80 characters in all.
std::string exam_list_line(const std::string& name, const std::string& study,
                           const std::string& date);

// Whether a name found in a directory can stand in an entry.
bool exam_list_takes_name(std::string_view file_name);

// Oldest first.
void exam_list_sort(std::vector<CurrentPatientEntry>& entries);

// Where an entry's report is.
std::string exam_list_path(const SetupBlock& setup, const ExamList& list,
                           const CurrentPatientEntry& entry);

// What a Page, Patient or All button acts on.
enum class Scope : uint8_t { page, patient, all };

std::vector<CurrentPatientEntry> exam_list_pick(const ExamList& list, Scope scope);
