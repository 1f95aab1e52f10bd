/*
 * Builds the maintenance menus out of run_menu item lists, with a nested menu being just the
 * action of an item in its parent. Most other actions launch a program or edit the shared setup
 * record. Those that change the record end by reloading it or by asking for a save, and a save
 * that failed is told by the next menu drawn. Exit System climbs the tree as a bool: each menu on
 * the way hands its flag to run_menu as `done` and returns it.
 */
#include "shell/screens/setup_menus.h"

#include "common/gate/graphics_table.h"
#include "common/records/archive_directory.h"
#include "common/ui/system_data.h"
#include "shell/drivers/digital_io.h"
#include "shell/host_bridge.h"
#include "shell/input/poll.h"
#include "shell/launcher.h"
#include "shell/screens/confirm.h"
#include "shell/screens/menu.h"
#include "shell/screens/service_screens.h"
#include "shell/screens/setup_saving.h"
#include "shell/settings.h"

namespace {

constexpr int TITLE_Y = 20;

// The entry is captured by value, so the function can be kept in a menu item after this call has
// returned.
std::function<void()> launching(Launch entry) {
    return [entry] { launch_program(entry); };
}

// Wraps an action so that the question is asked at each choice, not when the menu is built. A
// refusal just goes back to the menu.
std::function<void()> if_sure(std::function<void()> action) {
    return [action = std::move(action)] {
        if (shell_confirm()) action();
    };
}

// The display keeps the contrast it was last sent, so the reload must not take it back: EXIT
// saves what the operator sees.
void align_touch() {
    // With a live contrast of 7 and 5 in the record, settings_load sets the level to 5. Putting 7
    // back keeps the level in step with the display, and the save at the menu's EXIT then writes
    // 7.
    const int16_t live_contrast = settings.lcd_contrast_level;
    launch_program(Launch::touch_alignment);
    // The touch transform follows the record only at a load, so this is what puts a new alignment
    // into use.
    settings_load();
    settings.lcd_contrast_level = live_contrast;
    gfx_setgraphmode();
}

// Reloading undoes an alignment that was cancelled. The program changed the record in place, so
// where the file can't be read the record goes back to what it was before.
void align_pressure() {
    // A failed load leaves the record as it finds it, which here is already changed by the
    // program, hence a copy taken before the launch.
    const SetupBlock before = settings.setup;
    launch_program(Launch::pressure_alignment);
    if (!settings_load()) settings.setup = before;
}

// A reindex rebuilds the index from archive 1, which only the site's record names.
void reindex_archive() {
    // This test comes first because the built-in defaults name an archive path too, and one that
    // happened to exist would pass the directory test below.
    if (!settings_are_the_sites()) return shell_show_message("Setup file unreadable; no reindex.");
    if (!archive_1(settings.setup).is_directory())
        return shell_show_message(setup_path_refusal("Archive Path 1"));
    launch_reindex();
}

void edit_system_data() {
    // The fields are edited in the shell's own record, so the new values are in use even when the
    // save that follows fails.
    sysdata_edit(settings.setup, {shell_poll_input_text, shell_toggle_caps},
                 [](const ButtonRecord* table) { shell_wait_release_text(table); });
    setup_save_asked();
}

void display_setup_menu() {
    // The contrast items act at the press and leave the menu standing, so the operator can judge
    // the picture between steps. They change only the working level, which settings_save copies
    // into the record.
    run_menu("Select video item to setup", 60,
             {
                 {"Calibrate TOUCH", 70, 160, 't', align_touch},
                 {"Contrast UP", 170, 260, 'c', lcd_contrast_up, true},
                 {"Contrast DOWN", 270, 360, 'b', lcd_contrast_down, true},
                 {"EXIT", 370, 460, KEY_ESC},
             });
    // Reached by EXIT alone, since no `done` is given. A failure shows when the parent menu is
    // drawn again.
    setup_save_asked();
}

void calibrate_menu() {
    run_menu("Select item", TITLE_Y,
             {
                 {"Doppler Frequency", 30, 110, 'd', launching(Launch::doppler_alignment)},
                 {"Blood Pressure", 120, 200, 'b', align_pressure},
                 {"Calibrate 3", 210, 290, '3'},
                 {"Calibrate 4", 300, 380, '4'},
                 {"EXIT", 390, 470, KEY_ESC},
             });
}

bool diagnostics_menu() {
    bool exit_system = false;
    // run_menu holds exit_system by reference and looks at it once the action has returned, so
    // setting it in the lambda ends this menu. EXIT leaves it false, and the parent menu goes on.
    run_menu("Select item", TITLE_Y,
             {
                 {"Calibrate", 30, 99, 'c', calibrate_menu},
                 {"Keypad", 106, 175, 'k', keypad_test},
                 {"Reindex Archive", 182, 251, 'r', reindex_archive},
                 {"About", 258, 327, 'a', about_screen},
                 {"Exit System", 334, 400, 'e', [&] { exit_system = true; }},
                 {"EXIT", 410, 479, KEY_ESC},
             },
             exit_system);
    return exit_system;
}

void backup_menu() {
    // An item's place in the list gives its code, while top and bottom give its place on the
    // screen, so EXIT can stand first here and still be drawn at the foot.
    run_menu("Select item", TITLE_Y,
             {
                 {"EXIT", 390, 470, KEY_ESC},
                 {"Backup Archive", 30, 110, 'a', if_sure(launching(Launch::backup))},
                 {"Restore Archive", 120, 200, 'b', if_sure(launching(Launch::restore))},
                 {"Backup Study Configuration", 210, 290, 'c', if_sure(study_config_backup)},
                 {"Restore Study Configuration", 300, 380, 'd', if_sure(study_config_restore)},
             });
}

void system_setup_menu() {
    run_menu("Select item to setup", TITLE_Y,
             {
                 {"Install Software", 334, 403, 'i', launching(Launch::installer)},
                 {"Date and Time", 30, 99, 'd', run_date_time},
                 {"Printer", 106, 175, 'p', launching(Launch::printer_control)},
                 {"Backup to Floppy", 182, 251, 'b', backup_menu},
                 {"System Data", 258, 327, 's', edit_system_data},
                 {"EXIT", 410, 479, KEY_ESC},
             });
}

}  // namespace

bool setup_menu() {
    bool exit_system = false;
    run_menu("Select item to setup", TITLE_Y,
             {
                 {"Video setup", 30, 110, 'v', display_setup_menu},
                 {"Diagnostics", 120, 200, 'd', [&] { exit_system = diagnostics_menu(); }},
                 {"System setup", 210, 290, 's', system_setup_menu},
                 {"Configure studies", 300, 380, 'c', launching(Launch::menu_configuration)},
                 {"EXIT", 390, 470, KEY_ESC},
             },
             exit_system);
    return exit_system;
}
