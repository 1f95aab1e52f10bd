// Finding reports in archive 1, through its index or without it, and deleting one.
#pragma once

#include "exam/store/exam_list.h"

// Patterns for archive_wildcard_match; an empty one matches everything.
struct SearchParameters {
    std::string name;
    std::string id;
    std::string date;
};

enum class IndexState : uint8_t { sound, missing, corrupt };

struct IndexSearch {
    IndexState index = IndexState::sound;
    std::vector<CurrentPatientEntry> entries;  // by date; after a fault, those found before it
};

// Opens only the reports that the index gives as hits. The second column is the study's title.
IndexSearch archive_search(const SetupBlock& setup, const SearchParameters& wanted);

// Opens every report. The second column is the patient's ID.
std::vector<CurrentPatientEntry> archive_search_scan(const SetupBlock& setup,
                                                     const SearchParameters& wanted);

// Archive 2 keeps its copy.
void archive_delete_entry(const SetupBlock& setup, const CurrentPatientEntry& entry);
