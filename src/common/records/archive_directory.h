// An archive directory: reports named by their number, and the counter file "0" that holds the
// highest of them.
#pragma once

#include <optional>

#include "common/records/setup_block.h"

constexpr int ARCHIVE_LAST_NUMBER = 65535;

struct ArchiveDirectory {
    std::string path;  // ends in a backslash; empty when the archive isn't set up
    std::string extension;

    std::string named_path(const std::string& base_name) const;  // adds the extension
    std::string report_path(int number) const { return named_path(std::to_string(number)); }
    std::string counter_path() const { return path + "0"; }

    // Files go into the directory only after its closing backslash: nothing may be written or
    // removed by an archive that lacks it.
    bool is_directory() const { return setup_names_directory(path); }
};

inline ArchiveDirectory archive_1(const SetupBlock& setup) {
    return {setup.archive_path_1.str(), setup.archive_ext_1.str()};
}

inline ArchiveDirectory archive_2(const SetupBlock& setup) {
    return {setup.archive_path_2.str(), setup.archive_ext_2.str()};
}

// The highest number in use, 0 in an empty or missing directory; the next report gets one more.
// None when the directory has to be searched and can't be, or the path isn't a directory's.
std::optional<int> archive_highest_number(const ArchiveDirectory& archive);

// False for a path that isn't a directory's, as for a failed write.
bool archive_write_counter(const ArchiveDirectory& archive, int highest);
