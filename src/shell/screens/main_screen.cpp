#include "shell/screens/main_screen.h"

#include <optional>

#include "common/ui/button_drawing.h"
#include "shell/drivers/device_ports.h"
#include "shell/drivers/digital_io.h"
#include "shell/drivers/firmware_check.h"
#include "shell/import_context.h"
#include "shell/input/poll.h"
#include "shell/launcher.h"
#include "shell/screens/confirm.h"
#include "shell/screens/main_screen_view.h"
#include "shell/screens/setup_menus.h"
#include "shell/settings.h"
#include "shell/site_steps.h"

namespace {

bool import_code_has(ImportCode bit) {
    return (settings.setup.patient_import_code & bit) != 0;
}

bool auto_import_pending = false;

std::optional<Leaving> leaving_for(PortFault fault) {
    switch (fault) {
    case PortFault::module: return Leaving::no_module_port;
    case PortFault::remote: return Leaving::no_remote_port;
    case PortFault::none: break;
    }
    return std::nullopt;
}

// An exam leaves the module in any state.
void run_exams(Launch entry) {
    launch_program(entry);
    shell_check_module();
}

// What start-up does by the site's record, done once the record first becomes the site's later:
// at a choice here, at a calibration's reload or at a save in the setup menus. A device line that
// can't be opened where the record places it ends the station, as it does at start-up.
std::optional<Leaving> take_up_late_setup() {
    if (!settings.from_site || settings.taken_up) return std::nullopt;
    // The lines were opened by the defaults, where the site's devices may not be; a module found
    // elsewhere has to be checked afresh.
    if (const std::optional<PortFault> reopened = device_ports_follow_setup()) {
        if (*reopened != PortFault::none) return leaving_for(*reopened);
        shell_check_module();
    }
    auto_import_pending = site_steps_take();
    return std::nullopt;
}

// A setup file that couldn't be read at start-up is read again whenever the operator picks
// something here.
std::optional<Leaving> read_late_setup() {
    if (!settings.from_site) settings_load();
    return take_up_late_setup();
}

// The import directory as the site wants it before a run, and never with another patient's
// exchange files in it: IMPORT_LEFT_OVER when that couldn't be made sure of.
int run_import_program() {
    const bool clear_first = import_code_has(IMPORT_CLEAR_BEFORE_RUN);
    if (clear_first && shell_import_export(IMPX_CLEAR) == IMPORT_LEFT_OVER) return IMPORT_LEFT_OVER;
    return shell_import_export(IMPX_RUN_CONTROL);
}

void run_import() {
    if (!settings_are_the_sites()) return shell_show_message(NO_SETUP_NO_IMPORT);
    const SetupBlock& setup = settings.setup;
    if (!setup.patient_import_control.empty() && !setup_imports(setup))
        return shell_show_message(setup_path_refusal("Import Path"));
    imported_patient() = {};
    const int ran = run_import_program();
    if (ran == IMPORT_LEFT_OVER) return shell_show_message("ERR clearing import path.");
    if (ran != IMPORT_DONE) return shell_show_message("ERR running import control.");
    if (shell_import_export(IMPX_LOAD) != IMPORT_DONE) return;
    if (imported_patient().name.empty()) {
        shell_import_export(IMPX_CLEAR);
    } else if (import_code_has(IMPORT_GOES_ON_TO_STUDIES)) {
        run_exams(Launch::studies);
    }
}

void let_input_settle() {
    shell_wait_release(main_buttons());
    shell_flush_input(main_buttons());
}

// Esc always works while the module isn't ready, since nothing else does.
bool exit_is_allowed() {
    if (!module_ready()) return true;
    let_input_settle();
    const int menu = settings.setup.start_menu;
    return menu >= START_MENU_EXIT && menu <= START_MENU_SHUTDOWN;
}

// The choices that take over the screen. Returns how the station is left, when it is: by Exit
// System, or by a device line that the site's record places where it can't be opened.
std::optional<Leaving> go_to(int event) {
    shell_wait_release(main_buttons());
    if (!module_ready() && event != BTN_WINDOWS_MODE) return std::nullopt;
    if (const auto leaving = read_late_setup()) return leaving;
    if (event == BTN_SETUP && shell_confirm() && setup_menu()) {
        let_input_settle();
        return Leaving::exit;
    }
    if (event == BTN_STUDIES) run_exams(Launch::studies);
    if (event == BTN_TEMP_FILES) run_exams(Launch::temp_files);
    if (event == BTN_LOOKUP) launch_program(Launch::lookup);
    if (event == BTN_IMPORT) run_import();
    if (const auto leaving = take_up_late_setup()) return leaving;
    main_screen_draw();
    return std::nullopt;
}

std::optional<Leaving> act_on(int event) {
    switch (event) {
    case BTN_CONTRAST_UP: lcd_contrast_up(); break;
    case BTN_CONTRAST_DOWN: lcd_contrast_down(); break;
    case BTN_SHUTDOWN: return Leaving::shutdown;
    case BTN_EXIT: return exit_is_allowed() ? std::optional(Leaving::exit) : std::nullopt;
    case BTN_SETUP:
    case BTN_STUDIES:
    case BTN_TEMP_FILES:
    case BTN_LOOKUP:
    case BTN_WINDOWS_MODE:
    case BTN_IMPORT: return go_to(event);
    default: break;
    }
    return std::nullopt;
}

}  // namespace

Leaving main_screen_run(bool import_runs_by_itself) {
    auto_import_pending = import_runs_by_itself;
    main_screen_draw();
    while (true) {
        int event = shell_poll_input(main_buttons());
        if (!module_ready()) {
            main_screen_show_check();
            fw_check_step();
            if (module_ready()) main_screen_draw();
        }
        if (auto_import_pending && module_ready() && event != BTN_EXIT) {
            auto_import_pending = false;
            event = BTN_IMPORT;
        }
        if (const auto leaving = act_on(event)) return *leaving;
    }
}
