/*
 * Keeps, beside the drive, a copy of what each changed file lastingly held, and puts these copies
 * back when the power fails. The box calls before() ahead of each operation, which adds, drops or
 * moves notes; strike() then works from the notes alone. They are files rather than memory because
 * they must outlive the killed box.
 */
#include "support/power_failure.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <utility>

namespace fs = std::filesystem;

namespace {

// A note's name is the file's path in the drive, with its slashes turned.
constexpr char TURNED_SLASH = '|';

std::string turned(std::string path, char from, char to) {
    std::ranges::replace(path, from, to);
    return path;
}

// The number stays with a file through a rename, which is how its new name can be found. A path
// that can't be examined gives none.
std::optional<ino_t> file_number(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) return std::nullopt;
    return info.st_ino;
}

}  // namespace

PowerFailure::PowerFailure(const ScratchDrive& drive)
    : drive_(drive), notes_(drive.beside("lasting")) {
    fs::remove_all(notes_);
    fs::create_directories(notes_ + "/held");
    fs::create_directories(notes_ + "/none");
}

std::string PowerFailure::note_of(const std::string& file) const {
    return notes_ + "/held/" + turned(file, '/', TURNED_SLASH);
}

std::string PowerFailure::nothing_of(const std::string& file) const {
    return notes_ + "/none/" + turned(file, '/', TURNED_SLASH);
}

bool PowerFailure::noted(const std::string& file) const {
    return fs::exists(note_of(file)) || fs::exists(nothing_of(file));
}

void PowerFailure::note(const std::string& file) const {
    // The first note since the last flush stands. A second write must not replace it with content
    // that was never flushed.
    if (noted(file)) return;
    const std::string host = drive_.root() + '/' + file;
    if (fs::is_regular_file(host)) {
        fs::copy_file(host, note_of(file));
    } else {
        write_host_file(nothing_of(file), "");
    }
}

void PowerFailure::forget(const std::string& file) const {
    fs::remove(note_of(file));
    fs::remove(nothing_of(file));
}

// A rename tells only where the file was. Where it went is found by its file number, once it ran.
void PowerFailure::follow_renaming() {
    if (!renaming_) return;
    const Renaming renaming = *std::exchange(renaming_, std::nullopt);
    // The old name still leads to the same file, so the rename did not take place and the note
    // stays where it is.
    if (file_number(drive_.root() + '/' + renaming.from) == renaming.file) return;
    for (const auto& entry : fs::recursive_directory_iterator(drive_.root())) {
        if (file_number(entry.path()) != renaming.file) continue;
        const std::string to = fs::relative(entry.path(), drive_.root());
        for (const auto& note : {&PowerFailure::note_of, &PowerFailure::nothing_of}) {
            if (fs::exists((this->*note)(renaming.from)))
                fs::rename((this->*note)(renaming.from), (this->*note)(to));
        }
        return;
    }
}

void PowerFailure::before(FileOperation operation, std::string_view path) {
    // This comes first because the last rename has run by now, and the notes must carry the
    // current names before this path is looked up in them.
    follow_renaming();
    const bool changes_a_file =
        operation == FileOperation::create || operation == FileOperation::write ||
        operation == FileOperation::flush || operation == FileOperation::remove ||
        operation == FileOperation::rename;
    const std::string host = changes_a_file ? drive_.host(path) : "";
    if (host.empty()) return;
    const std::string file = fs::relative(host, drive_.root());
    switch (operation) {
    case FileOperation::create:
    case FileOperation::write: return note(file);
    case FileOperation::flush:
    case FileOperation::remove: return forget(file);
    default:
        // The number is read now, as the old name will be gone afterwards. A file without a note
        // has only lasting content, so its rename needs no following.
        if (const auto number = file_number(host); number && noted(file))
            renaming_ = Renaming{file, *number};
    }
}

void PowerFailure::strike() const {
    for (const auto& note : fs::directory_iterator(notes_ + "/held")) {
        const std::string file = turned(note.path().filename(), TURNED_SLASH, '/');
        fs::copy_file(note.path(), drive_.root() + '/' + file,
                      fs::copy_options::overwrite_existing);
    }
    for (const auto& note : fs::directory_iterator(notes_ + "/none")) {
        fs::remove(drive_.root() + '/' + turned(note.path().filename(), TURNED_SLASH, '/'));
    }
}
