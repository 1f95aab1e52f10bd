#include "common/records/setup_block.h"

#include "platform/console.h"
#include "platform/files.h"

namespace {

// A file that is there and fails to read may well read at the next try.
constexpr int READ_TRIES = 3;

// The file holds settings that were never read, the transducer alignment among them.
bool file_unread = false;

// A file from before there were two export destinations keeps its export path.
void setup_block_fill_defaults(SetupBlock& setup, size_t bytes_read) {
    const SetupBlock defaults;
    std::ranges::copy(bytes_of(defaults).subspan(bytes_read), bytes_of(setup).begin() + bytes_read);
    if (bytes_read <= offsetof(SetupBlock, export_path_1)) {
        std::ranges::copy(setup.legacy_export_path_1.chars, setup.export_path_1.chars.begin());
    }
}

void complain(std::string_view what) {
    console_write(std::string(what) + " " + std::string(SETUP_PATH) + ".\n");
}

}  // namespace

SetupFile setup_block_read(SetupBlock& setup) {
    SetupBlock read;
    File file = File::open(SETUP_PATH);
    const auto count = file.status() == FileStatus::not_found ? 0 : file.read(bytes_of(read));
    if (!count) return SetupFile::unreadable;
    setup_block_fill_defaults(read, *count);
    read.data_dir = setup.data_dir;
    setup = read;
    return *count == SETUP_BLOCK_SIZE ? SetupFile::whole : SetupFile::completed;
}

SetupFile setup_block_load(SetupBlock& setup) {
    SetupFile found = setup_block_read(setup);
    for (int tries = 1; found == SetupFile::unreadable && tries < READ_TRIES; ++tries)
        found = setup_block_read(setup);
    file_unread = found == SetupFile::unreadable;
    if (file_unread) complain("Error reading");
    if (found == SetupFile::completed) setup_block_save(setup);
    return found;
}

void setup_block_save(const SetupBlock& setup) {
    if (file_unread || file_replace(SETUP_PATH, bytes_of(setup)) != FileStatus::ok) {
        complain("Error saving");
    }
}
