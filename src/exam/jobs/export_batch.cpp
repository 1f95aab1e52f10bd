#include "exam/jobs/export_batch.h"

#include "common/files/clearing.h"
#include "common/gate/client.h"
#include "exam/jobs/import_data.h"
#include "exam/jobs/report_programs.h"
#include "exam/store/data_directory.h"
#include "platform/console.h"
#include "platform/programs.h"

namespace {

constexpr std::string_view EXPORT_INFO_PATH = "c:\\temp\\exinfo";
constexpr size_t LONGEST_DESTINATION_NAME = 15;
constexpr int LOCK_TRIES = 20;
constexpr std::string_view WINDOW_MODE_COMMAND = "CMDOW /WM";

File export_open_lock(const std::string& directory, const ButtonRecord* buttons) {
    svc_tick_start();
    for (int tries = 0; tries < LOCK_TRIES; ++tries) {
        File lock = File::lock(directory + std::string(EXPORT_LOCK_NAME));
        if (lock.status() != FileStatus::in_use) return lock;
        while (svc_tick_elapsed() == 0) svc_poll_input(buttons);
    }
    svc_wait_release(buttons);
    return {};
}

// The export can do without the file, but not with the last patient's: false when that may stay.
bool export_write_info(const CurrentPatientEntry& entry) {
    if (File::create(EXPORT_INFO_PATH).write(bytes_of_text(entry.line + '\0'))) return true;
    const FileStatus removed = file_remove(EXPORT_INFO_PATH);
    return removed == FileStatus::ok || removed == FileStatus::not_found;
}

void blank_text_screen() {
    gfx_restorecrtmode();
    console_write("    \n");
}

// A destination whose code asks for window mode has an export program that needs the station's
// screen put into a window first, as the shell does before an import; CMDOW is the outside tool
// that does it. The station needs nothing of it but that it ends.
void cmdow_before() {
    blank_text_screen();
    run_command(WINDOW_MODE_COMMAND);
}

void cmdow_after() {
    blank_text_screen();
    gfx_setgraphmode();
}

int export_run(const ExportDestination& destination, const std::string& subject) {
    if (destination.path.empty()) return CHILD_FILE_ERROR;
    const bool in_window = (destination.code & EXPORT_WINDOW_MODE) != 0;
    if (in_window) cmdow_before();
    const SpawnResult result = spawn_and_wait(
        {destination.program, subject, destination.path, std::to_string(destination.code)});
    if (in_window) cmdow_after();
    return result.code_or_minus_error();
}

}  // namespace

std::vector<ExportDestination> export_destinations(const SetupBlock& setup) {
    std::vector<ExportDestination> destinations = {
        {setup.exp_control_1.str(), setup.export_path_1.str(), setup.export_code_1,
         setup.export_name_1.str(), "Export Path 1"},
        {setup.exp_control_2.str(), setup.export_path_2.str(), setup.export_code_2,
         setup.export_name_2.str(), "Export Path 2"},
    };
    std::erase_if(destinations,
                  [](const auto& destination) { return destination.program.empty(); });
    for (ExportDestination& destination : destinations) {
        const std::string& program = destination.program;
        if (destination.name.empty())
            destination.name = program.substr(program.rfind('\\') + 1, LONGEST_DESTINATION_NAME);
    }
    return destinations;
}

Failure export_lock_and_prepare(const ExportDestination& destination, const ButtonRecord* buttons,
                                File& lock) {
    // Its lock and its clearing would be beside the directory, or wherever the program stands.
    if (!setup_names_directory(destination.path)) return setup_path_refusal(destination.path_field);
    // They may be a patient's who is still waiting for them, so they stay, and no export program
    // runs beside them, not even for the END of the batch.
    if (import_directory_holds_others(svc_setup_block()))
        return "Old files in import path; no export.";
    lock = export_open_lock(destination.path, buttons);
    if (!lock) return "Export in use; try again later.";
    if ((destination.code & EXPORT_CLEAR_BEFORE_RUN) != 0) export_directory_clear(destination.path);
    temp_directory_clear(svc_print_queue());
    return std::nullopt;
}

Failure export_entry(const ExportDestination& destination, const CurrentPatientEntry& entry) {
    // The program takes the exchange files from the import directory, so they have to be the
    // exam's own, or none when it has none it could load: one that couldn't be put in place for a
    // passing fault would leave the export looking whole without them.
    const bool exchange_clean =
        import_load_for(entry) == ImportLoad::own && export_write_info(entry);
    const int result =
        exchange_clean ? export_run(destination, exam_stem(entry.file_name)) : CHILD_FILE_ERROR;
    svc_import_export(IMPX_CLEAR);
    return child_failure("export error:", result);
}

void export_finish_batch(const ExportDestination& destination, File& lock) {
    export_run(destination, "END");
    lock.close();
}
