// Setup records with a field that a site's record shouldn't have, and a way to see that nothing
// on the drive changed.
#pragma once

#include <filesystem>
#include <map>

#include "support/scratch_drive.h"

struct BadSetup {
    std::string what;
    SetupBlock record;
};

// The site's record with archive 1 a path that isn't a directory's, as a typo in System Data
// leaves it, and the record of zeros that a save cut short leaves. Nothing may be archived by
// any of them.
inline std::vector<BadSetup> archive_1_not_a_directory(const SetupBlock& site) {
    SetupBlock zeros = site;
    std::ranges::fill(bytes_of(zeros), 0);
    // Used as the form closes it, the backslash in the field's last byte is gone.
    SetupBlock unclosed_path = site;
    unclosed_path.archive_path_1 =
        decltype(site.archive_path_1)::unterminated(std::string(30, 'A') + '\\');
    SetupBlock empty_path = site;
    empty_path.archive_path_1 = "";
    SetupBlock no_backslash = site;
    const std::string path = site.archive_path_1.str();
    no_backslash.archive_path_1 = path.substr(0, path.size() - 1);
    return {{"zeros", zeros},
            {"archive path 1 without its NUL", unclosed_path},
            {"empty archive path 1", empty_path},
            {"archive path 1 without its backslash", no_backslash}};
}

// The site's record with a text that fills its field, with no NUL after it.
inline std::vector<BadSetup> full_width_texts(const SetupBlock& site) {
    SetupBlock print_control = site;
    print_control.print_control = decltype(site.print_control)::unterminated(std::string(64, 'P'));
    SetupBlock import_text = site;
    import_text.patient_import_text =
        decltype(site.patient_import_text)::unterminated(std::string(21, 'T'));
    SetupBlock export_name = site;
    export_name.export_name_1 = decltype(site.export_name_1)::unterminated(std::string(16, 'N'));
    return {{"print control of 64", print_control},
            {"import text of 21", import_text},
            {"export name 1 of 16", export_name}};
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
