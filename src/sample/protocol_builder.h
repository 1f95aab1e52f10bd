// Writing a study protocol from typed records.
#pragma once

#include <vector>

#include "common/records/study_layout.h"
#include "common/records/study_tests.h"

class ProtocolBuilder {
public:
    explicit ProtocolBuilder(std::string_view title) : title_(title) {}

    // Adds a record of any type under a page name, and returns its record number.
    template <class Record>
    int add(std::string_view page_name, const Record& record) {
        auto& added = records_.emplace_back(std::bit_cast<StudyRecord>(record));
        added.head.page_name = page_name;
        return records_.size();
    }

    // Adds the two records of a two-site test, and returns the number of the right one.
    template <class Record>
    int add_pair(std::string_view site_label, const Record& right, const Record& left) {
        add(std::string(SIDE_TAG_RIGHT) + std::string(site_label), right);
        return add(std::string(SIDE_TAG_LEFT) + std::string(site_label), left) - 1;
    }

    // The record that ends the list.
    void add_page_header(const PageHeaderRecord& header) {
        add(header.title_default.view(), header);
    }

    // The file, with its header and all checksums.
    std::vector<uint8_t> bytes() const;

private:
    std::string title_;
    std::vector<StudyRecord> records_;
};

// Where protocol `number` belongs.
std::string protocol_path(int number);
