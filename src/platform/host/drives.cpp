/*
 * Turns a DOS path into a host path below a mounted folder, whatever the case of the names on the
 * host. host_path first tries the whole path in upper case, then walks it name by name through
 * find_in_folder. That tries the spellings of a name with few letters and looks up others in a
 * listing kept for each folder, which refresh reads again when the folder has changed. A drive has
 * to be mounted before its paths resolve.
 */
#include "platform/host/drives.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <optional>
#include <vector>

#include "platform/host/dos_names.h"

namespace {

// Up to this many letters, trying every spelling is cheaper than knowing the folder. That covers
// all names of an archive and of the data directory.
constexpr size_t FEW_LETTERS = 3;
constexpr size_t LONGEST_NAME = 200;

// A folder that changed this recently may change again without its time moving.
constexpr int64_t SETTLING_NANOSECONDS = 20'000'000;

// The names in one folder that are not in upper case, by their upper-case form.
struct OtherSpellings {
    // -1 matches no ordinary change time, so the next refresh reads the folder.
    int64_t folder_changed = -1;
    std::map<std::string, std::string> names;
};

std::map<char, std::string> drives;
std::map<std::string, OtherSpellings> other_spellings;

int64_t nanoseconds(const timespec& time) {
    return time.tv_sec * 1'000'000'000 + time.tv_nsec;
}

FileStatus look_at(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? FileStatus::ok : file_status_of(errno);
}

bool refresh(OtherSpellings& known, const std::string& folder) {
    struct stat info {};
    if (stat(folder.c_str(), &info) != 0) return false;
    const int64_t changed = nanoseconds(info.st_ctim);
    if (changed == known.folder_changed) return true;

    timespec now{};
    // Taken before the folder is read; a slow reading would otherwise make a fresh change look
    // settled.
    clock_gettime(CLOCK_REALTIME, &now);
    DIR* directory = opendir(folder.c_str());
    if (directory == nullptr) return false;
    known.names.clear();
    while (const dirent* entry = readdir(directory)) {
        std::string upper = dos_upper(entry->d_name);
        // Upper-case names are left out because find_in_folder has tried that spelling already. If
        // "foo" and "Foo" both exist, emplace keeps the one read first.
        if (upper != entry->d_name) known.names.emplace(std::move(upper), entry->d_name);
    }
    closedir(directory);
    // A folder that changed 5 ms ago is marked -1 and read again at the next lookup; after 50 ms
    // its listing is kept until the change time moves.
    known.folder_changed = nanoseconds(now) - changed > SETTLING_NANOSECONDS ? changed : -1;
    return true;
}

HostPath find_among_known(const std::string& folder, const std::string& name) {
    OtherSpellings& known = other_spellings[folder];
    if (!refresh(known, folder)) return {file_status_of(errno), {}};
    const auto found = known.names.find(name);
    // The upper-case path goes back with `not_found`, as the name for a file yet to be made.
    if (found == known.names.end()) return {FileStatus::not_found, folder + '/' + name};
    return {FileStatus::ok, folder + '/' + found->second};
}

HostPath find_in_folder(const std::string& folder, const std::string& name) {
    const std::string upper = folder + '/' + name;
    // Only a clear absence goes on to other spellings; a refusal by the host is reported as it is.
    if (const FileStatus status = look_at(upper); status != FileStatus::not_found) {
        return {status, upper};
    }
    std::vector<size_t> letters;
    // Starts past the folder and its slash, whose spelling is already settled.
    for (size_t i = folder.size() + 1; i < upper.size(); ++i) {
        if (upper[i] >= 'A' && upper[i] <= 'Z') letters.push_back(i);
    }
    if (letters.size() > FEW_LETTERS) return find_among_known(folder, name);

    // Each bit lowers one letter. "A.B" counts 3, 2, 1 and tries "a.b", "A.b" and "a.B"; 0 would
    // be the upper-case name tried above.
    for (unsigned lowered = (1U << letters.size()) - 1; lowered != 0; --lowered) {
        std::string spelling = upper;
        for (size_t i = 0; i < letters.size(); ++i) {
            if ((lowered >> i & 1) != 0) spelling[letters[i]] += 'a' - 'A';
        }
        if (look_at(spelling) == FileStatus::ok) return {FileStatus::ok, spelling};
    }
    return {FileStatus::not_found, upper};
}

bool is_valid_name(std::string_view name) {
    const auto forbidden = [](unsigned char c) {
        return c < ' ' || std::string_view("\"*:<>?|").find(c) != std::string_view::npos;
    };
    // The name mustn't be empty, which split_path sees to. Refusing a leading dot also stops a
    // ".." that has no name left to drop, so a path can't climb above the root.
    return name[0] != '.' && name.size() <= LONGEST_NAME &&
           std::none_of(name.begin(), name.end(), forbidden);
}

// The names from the drive's root down; none when the path is malformed or climbs out.
std::optional<std::vector<std::string>> split_path(std::string_view path) {
    std::vector<std::string> names;
    while (!path.empty()) {
        std::string_view name = path.substr(0, path.find_first_of("\\/"));
        // The last name has no separator after it; the minimum keeps the cut within the path.
        path.remove_prefix(std::min(path.size(), name.size() + 1));
        if (name.empty() || name == ".") continue;
        if (name == ".." && !names.empty()) {
            names.pop_back();
            continue;
        }
        if (!is_valid_name(name)) return std::nullopt;
        // "17." and "17" are the same file.
        if (name.back() == '.') name.remove_suffix(1);
        names.push_back(dos_upper(name));
    }
    return names;
}

}  // namespace

void drive_mount(char letter, std::string folder) {
    drives[letter] = std::move(folder);
}

const std::map<char, std::string>& mounted_drives() {
    return drives;
}

HostPath host_path(std::string_view dos_path) {
    char letter = 'C';
    if (dos_path.size() >= 2 && dos_path[1] == ':') {
        letter = dos_upper(dos_path.substr(0, 1))[0];
        dos_path.remove_prefix(2);
    }
    const auto drive = drives.find(letter);
    const auto names = split_path(dos_path);
    if (drive == drives.end() || !names) return {};

    HostPath found{FileStatus::ok, drive->second};
    for (const std::string& name : *names) found.path += '/' + name;
    // A path that is all upper case on the host is settled here by a single look.
    if (look_at(found.path) == FileStatus::ok) return found;

    found.path = drive->second;
    for (const std::string& name : *names) {
        // A missing folder leaves no path, while a missing last name keeps its own, so a file can
        // be made only in a folder that exists.
        if (found.status != FileStatus::ok) return {found.status, {}};
        found = find_in_folder(found.path, name);
    }
    return found;
}

bool drive_make_directory(std::string_view dos_path) {
    // Also false when the directory exists already, or when a missing parent leaves the path
    // empty.
    return mkdir(host_path(dos_path).path.c_str(), 0777) == 0;
}

FileStatus file_status_of(int host_error) {
    switch (host_error) {
    case ENOENT:
    // A file stands where the path needs a folder, so nothing can exist below it.
    case ENOTDIR: return FileStatus::not_found;
    case EEXIST: return FileStatus::exists;
    case EWOULDBLOCK: return FileStatus::in_use;
    default: return FileStatus::failed;
    }
}
