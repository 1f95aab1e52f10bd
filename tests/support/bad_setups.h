// Setup records that no site wrote, as a damaged or foreign setup file holds them, and a way to
// see that nothing on the drive changed.
#pragma once

#include <filesystem>
#include <map>

#include "support/scratch_drive.h"

struct BadSetup {
    std::string what;
    SetupBlock record;
};

// Each lacks what the System Data form always leaves: a NUL closing each text, and an archive 1
// whose path ends in its backslash. The site's own settings are kept where they can be.
inline std::vector<BadSetup> setups_not_the_sites(const SetupBlock& site) {
    SetupBlock zeros = site;
    std::ranges::fill(bytes_of(zeros), 0);
    SetupBlock unclosed_path = site;
    unclosed_path.archive_path_1 =
        decltype(site.archive_path_1)::unterminated(std::string(30, 'A') + '\\');
    SetupBlock unclosed_name = site;
    unclosed_name.export_name_1 = decltype(site.export_name_1)::unterminated(std::string(16, 'N'));
    SetupBlock empty_path = site;
    empty_path.archive_path_1 = "";
    SetupBlock no_backslash = site;
    const std::string path = site.archive_path_1.str();
    no_backslash.archive_path_1 = path.substr(0, path.size() - 1);
    return {{"zeros", zeros},
            {"archive path 1 without its NUL", unclosed_path},
            {"export name 1 without its NUL", unclosed_name},
            {"empty archive path 1", empty_path},
            {"archive path 1 without its backslash", no_backslash}};
}

// Every file of the drive, by its host path below the drive's folder.
inline std::map<std::string, std::string> drive_files(const ScratchDrive& drive) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(drive.root())) {
        if (!entry.is_regular_file()) continue;
        const std::string name = fs::relative(entry.path(), drive.root()).string();
        files[name] = host_file_text(entry.path());
    }
    return files;
}
