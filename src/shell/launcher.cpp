/*
 * Builds the command lines of the other programs, runs each to its end and switches the screen
 * mode around those that need text. Programs go through run_child(), which lifts a leftover
 * keyboard hook, while DOS commands go straight to run_command(). Results are passed on only by
 * launch_with_window_mode(); the other launches drop them.
 */
#include "shell/launcher.h"

#include "common/gate/graphics_table.h"
#include "common/records/paths.h"
#include "common/ui/text_8x14.h"
#include "platform/bios.h"
#include "platform/console.h"
#include "shell/keyboard/hook.h"
#include "shell/settings.h"
#include "shell/timers/procedure_timer.h"
#include "shell/timers/shell_timers.h"

namespace {

constexpr std::string_view WINDOW_MODE_COMMAND = "CMDOW /WM";

// The program comes first, its arguments after it. EXAMDESK serves three entries, told apart by
// their letter, and the printer's program is whatever the setup names at that moment.
std::vector<std::string> arguments_of(Launch entry) {
    switch (entry) {
    case Launch::touch_alignment: return {PROGRAMS_DIR + "TOUCHFIT"};
    case Launch::menu_configuration: return {PROGRAMS_DIR + "MENUTREE\\MENUTREE"};
    case Launch::splash: return {PROGRAMS_DIR + "SPLASH"};
    case Launch::studies: return {PROGRAMS_DIR + "EXAMDESK", "M"};
    case Launch::printer_control: return {settings.setup.print_control.str()};
    case Launch::lookup: return {PROGRAMS_DIR + "EXAMDESK", "L"};
    case Launch::doppler_alignment:
        return {PROGRAMS_DIR + "FREQTUNE", "FREQTUNE", "1", "1", "1", "1"};
    case Launch::pressure_alignment: return {PROGRAMS_DIR + "ZEROSPAN"};
    case Launch::installer: return {"A:\\W6INST"};
    case Launch::temp_files: return {PROGRAMS_DIR + "EXAMDESK", "P"};
    case Launch::backup: return {PROGRAMS_DIR + "BACKUP"};
    case Launch::restore: return {PROGRAMS_DIR + "RESTORE", "NT"};
    }
    return {};
}

// A hook that a child left behind would make the shell deaf.
SpawnResult run_child(const std::vector<std::string>& arguments) {
    const SpawnResult result = spawn_and_wait(arguments);
    shell_keyboard_unhook();
    return result;
}

// The timers stand still from before the switch to text mode until graphics are back.
void run_on_floppy(std::string_view command) {
    shell_stop_timers();
    gfx_restorecrtmode();
    run_command(WINDOW_MODE_COMMAND);
    run_command(command);
    // Keeps the command's output readable until a key is pressed, before the graphics mode wipes
    // it.
    run_command("pause");
    gfx_setgraphmode();
    shell_start_timers();
}

}  // namespace

void launch_program(Launch entry) {
    // The other entries are started with the screen left in graphics mode.
    const bool in_text_mode = entry == Launch::menu_configuration || entry == Launch::installer;
    ptimer_reset();
    if (in_text_mode) gfx_restorecrtmode();
    run_child(arguments_of(entry));
    if (in_text_mode) gfx_setgraphmode();
    if (entry == Launch::installer) bios_restart();
    ptimer_reset();
}

void launch_setup() {
    run_child({PROGRAMS_DIR + "SETUP"});
}

void launch_reindex() {
    run_child({PROGRAMS_DIR + "ARCHKEEP", "dbindex"});
}

SpawnResult launch_with_window_mode(const std::vector<std::string>& arguments) {
    if ((settings.setup.patient_import_code & IMPORT_WINDOW_MODE) == 0) return run_child(arguments);
    gfx_restorecrtmode();
    console_write("\n");
    run_command(WINDOW_MODE_COMMAND);
    const SpawnResult result = run_child(arguments);
    // The child may have left the screen in another mode, so text mode is set again before the
    // return to graphics.
    gfx_restorecrtmode();
    console_write("\n");
    gfx_setgraphmode();
    return result;
}

// DATE and TIME show their prompts on the current screen, which is cleared to black for them
// without a change of mode.
void run_date_time() {
    txt_set_colors(WHITE_ON_BLACK);
    txt_clear_screen();
    gfx_setcolor(WHITE);
    run_command("DATE");
    run_command("TIME");
}

// The archive's name has to stay the same as in study_config_restore(), which unpacks it into the
// directory packed here.
void study_config_backup() {
    run_on_floppy(
        "c:\\programs\\pkzip -&fv -ex a:w6stybk.zip c:\\studies\\*.sty c:\\studies\\*.mnu");
}

void study_config_restore() {
    run_on_floppy("c:\\programs\\pkunzip a:w6stybk.zip c:\\studies");
}
