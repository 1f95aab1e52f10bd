#include "common/records/setup_block.h"

#include "common/records/read_tries.h"
#include "platform/console.h"
#include "platform/files.h"

namespace {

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

// Text views stop at the NUL or at the field's end.
template <size_t... Widths>
bool all_end_within(const Text<Widths>&... texts) {
    return ((texts.view().size() < Widths) && ...);
}

// The fields that the form closes with a NUL whenever it is prepared.
bool texts_end_within(const SetupBlock& setup) {
    return all_end_within(
        setup.print_control, setup.data_entry, setup.initial_run, setup.archive_path_1,
        setup.archive_ext_1, setup.archive_path_2, setup.archive_ext_2, setup.exp_control_1,
        setup.shut_down_run, setup.export_path_1, setup.patient_import_control,
        setup.patient_import_path, setup.patient_import_button, setup.patient_import_text,
        setup.export_button, setup.export_name_1, setup.export_name_2, setup.exp_control_2,
        setup.export_path_2, setup.button_color);
}

bool taken(SetupFile found) {
    return found == SetupFile::whole || found == SetupFile::completed;
}

void complain(std::string_view what) {
    console_write(std::string(what) + " " + std::string(SETUP_PATH) + ".\n");
}

}  // namespace

bool setup_names_directory(std::string_view path) {
    return path.ends_with('\\');
}

bool setup_imports(const SetupBlock& setup) {
    return setup_names_directory(setup.patient_import_path.str()) &&
           !setup.patient_import_control.empty();
}

bool setup_block_is_sound(const SetupBlock& setup) {
    return texts_end_within(setup) && setup_names_directory(setup.archive_path_1.str());
}

SetupFile setup_block_read(SetupBlock& setup) {
    SetupBlock read;
    File file = File::open(SETUP_PATH);
    const auto count = file.status() == FileStatus::not_found ? 0 : file.read(bytes_of(read));
    if (!count) return SetupFile::unreadable;
    setup_block_fill_defaults(read, *count);
    // Zeros, or another file's bytes, would run the devices and the archive by whatever they hold.
    if (!setup_block_is_sound(read)) return SetupFile::not_the_sites;
    read.data_dir = setup.data_dir;
    setup = read;
    return *count == SETUP_BLOCK_SIZE ? SetupFile::whole : SetupFile::completed;
}

SetupFile setup_block_load(SetupBlock& setup) {
    SetupFile found = setup_block_read(setup);
    for (int tries = 1; !taken(found) && tries < FILE_READ_TRIES; ++tries)
        found = setup_block_read(setup);
    file_unread = !taken(found);
    if (found == SetupFile::unreadable) complain("Error reading");
    if (found == SetupFile::not_the_sites) complain("No site's setup in");
    if (found == SetupFile::completed) setup_block_save(setup);
    return found;
}

void setup_block_save(const SetupBlock& setup) {
    if (file_unread || file_replace(SETUP_PATH, bytes_of(setup)) != FileStatus::ok) {
        complain("Error saving");
    }
}
