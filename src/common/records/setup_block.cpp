#include "common/records/setup_block.h"

#include "common/records/read_tries.h"
#include "platform/console.h"
#include "platform/files.h"

namespace {

// Where an unreadable file is kept when a save takes its place: SETUP.1, SETUP.2, ...
constexpr std::string_view KEPT_PATH_STEM = "c:\\studies\\setup.";
constexpr int KEPT_FILES = 99;

// The file is there and the last load couldn't read it: whatever it holds was never taken.
bool file_unread = false;

// A file from before there were two export destinations keeps its export path.
void setup_block_fill_defaults(SetupBlock& setup, size_t bytes_read) {
    const SetupBlock defaults;
    std::ranges::copy(bytes_of(defaults).subspan(bytes_read), bytes_of(setup).begin() + bytes_read);
    if (bytes_read <= offsetof(SetupBlock, export_path_1)) {
        std::ranges::copy(setup.legacy_export_path_1.chars, setup.export_path_1.chars.begin());
    }
}

// No site's record is all zeros: its ports and its Data Entry text alone aren't.
bool holds_only_zeros(std::span<const uint8_t> bytes) {
    return std::ranges::all_of(bytes, [](uint8_t byte) { return byte == 0; });
}

void complain(std::string_view what) {
    console_write(std::string(what) + " " + std::string(SETUP_PATH) + ".\n");
}

// Renames the unread file to the first kept name that is free; true when none is left in the way.
bool keep_unread_file() {
    if (!file_unread) return true;
    for (int kept = 1; kept <= KEPT_FILES; ++kept) {
        const FileStatus renamed =
            file_rename(SETUP_PATH, std::string(KEPT_PATH_STEM) + std::to_string(kept));
        if (renamed == FileStatus::exists) continue;
        file_unread = renamed != FileStatus::ok && renamed != FileStatus::not_found;
        return !file_unread;
    }
    return false;
}

}  // namespace

bool setup_names_directory(std::string_view path) {
    return path.ends_with('\\');
}

std::string setup_path_refusal(std::string_view field) {
    return std::string(field) + " must end in \\.";
}

bool setup_imports(const SetupBlock& setup) {
    return setup_names_directory(setup.patient_import_path.str()) &&
           !setup.patient_import_control.empty();
}

SetupFile setup_block_read(SetupBlock& setup) {
    SetupBlock read;
    File file = File::open(SETUP_PATH);
    const auto count = file.status() == FileStatus::not_found ? 0 : file.read(bytes_of(read));
    if (!count || (*count > 0 && holds_only_zeros(bytes_of(read).first(*count))))
        return SetupFile::unreadable;
    setup_block_fill_defaults(read, *count);
    read.data_dir = setup.data_dir;
    setup = read;
    return *count == SETUP_BLOCK_SIZE ? SetupFile::whole : SetupFile::completed;
}

SetupFile setup_block_load(SetupBlock& setup) {
    SetupFile found = setup_block_read(setup);
    for (int tries = 1; found == SetupFile::unreadable && tries < FILE_READ_TRIES; ++tries)
        found = setup_block_read(setup);
    file_unread = found == SetupFile::unreadable;
    if (file_unread) complain("Error reading");
    if (found == SetupFile::completed) setup_block_save(setup);
    return found;
}

bool setup_block_save(const SetupBlock& setup) {
    if (!keep_unread_file() || file_replace(SETUP_PATH, bytes_of(setup)) != FileStatus::ok) {
        console_write(std::string(SETUP_SAVE_ERROR) + "\n");
        return false;
    }
    return true;
}
