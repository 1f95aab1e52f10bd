// STATION: the resident shell. It brings the devices up, runs the main screen, and takes them down
// in the reverse order. The gate exists only while every device behind it is open.

#include "common/files/clearing.h"
#include "common/link/commands.h"
#include "common/link/firmware.h"
#include "common/records/paths.h"
#include "common/ui/start_graphics.h"
#include "platform/bios.h"
#include "platform/console.h"
#include "platform/programs.h"
#include "shell/drivers/device_ports.h"
#include "shell/drivers/digital_io.h"
#include "shell/drivers/firmware_check.h"
#include "shell/drivers/module_port.h"
#include "shell/drivers/remote.h"
#include "shell/drivers/spooler.h"
#include "shell/drivers/touch_screen.h"
#include "shell/gate.h"
#include "shell/host_bridge.h"
#include "shell/launcher.h"
#include "shell/screens/main_screen.h"
#include "shell/serial/driver_client.h"
#include "shell/settings.h"
#include "shell/site_steps.h"
#include "shell/timers/procedure_timer.h"
#include "shell/timers/shell_timers.h"

namespace {

// EXIT_SHUTDOWN and EXIT_NO_MODULE_PORT are both 1, and a serial driver that isn't found ends the
// program with 1 too. Success must stay 0, since station_main tests the code of open_ports as a
// condition.
enum ExitCode {
    EXIT_NORMAL = 0,
    EXIT_SHUTDOWN = 1,
    EXIT_NO_MODULE_PORT = 1,
    EXIT_NO_REMOTE_PORT = 2
};

// The serial driver has to be found here before open_ports can use it. A failure waits for a key,
// so that the message can be read before the program ends.
bool shell_start_graphics() {
    start_graphics();
    gfx_setlinestyle(SOLID_LINE, 1);
    ptimer_reset();
    const int result = serdrv_init();
    if (result != 0) {
        console_write(text_printf("pci serial port initialize got %d\n", result));
        console_read_key();
    }
    return result == 0;
}

// EXIT_NORMAL when all that the station can't do without is open.
ExitCode open_ports() {
    switch (device_ports_open()) {
    case PortFault::module: return EXIT_NO_MODULE_PORT;
    case PortFault::remote: return EXIT_NO_REMOTE_PORT;
    case PortFault::none: break;
    }
    return EXIT_NORMAL;
}

// True when the import is to run by itself.
bool start_services() {
    spool_install();
    shell_select_cuffs(0);
    // The shell's own directory replaces whatever the record held, and does so before the gate is
    // installed.
    settings.setup.data_dir = DATA_DIR;
    shell_start_timers();
    shell_install_gate();
    // The answer is kept until the main screen runs, as the import has to wait for the module.
    const bool import_runs_by_itself = site_steps_take();
    directory_clear(TEMP_DIR);
    return import_runs_by_itself;
}

ExitCode exit_code_of(Leaving leaving) {
    switch (leaving) {
    case Leaving::shutdown: return EXIT_SHUTDOWN;
    case Leaving::no_module_port: return EXIT_NO_MODULE_PORT;
    case Leaving::no_remote_port: return EXIT_NO_REMOTE_PORT;
    case Leaving::exit: break;
    }
    return EXIT_NORMAL;
}

// Why the firmware image is of no use; null when it is loaded or not needed.
const char* prepare_module() {
    // A station without the module skips the image altogether and still gets its main screen.
    if (settings.setup.vascular_module_present == 0) return nullptr;
    const char* fault = fw_load_image();
    // Sent only once the image is loaded; with a fault the module is left alone.
    if (fault == nullptr) shell_module_send(LINK_CMD_STOP);
    return fault;
}

void shut_down() {
    const SetupBlock& setup = settings.setup;
    // The gate goes first, since it may exist only while the devices behind it are open; the
    // timers stop before the ports close.
    shell_remove_gate();
    shell_stop_timers();
    speaker_off();
    spool_finish();
    device_ports_close();
    shell_nt_unregister();
    // Each export has its own bit and path, so one directory can be emptied while the other is
    // kept. This comes after the spooler has finished.
    if ((setup.export_code_1 & EXPORT_CLEAR_AT_END) != 0)
        export_directory_clear(setup.export_path_1.str());
    if ((setup.export_code_2 & EXPORT_CLEAR_AT_END) != 0)
        export_directory_clear(setup.export_path_2.str());
    // Text mode returns last, and what station_main writes to the console after this relies on it.
    gfx_restorecrtmode();
}

}  // namespace

PROGRAM_ENTRY int station_main(Arguments arguments) {
    if (arguments.size() > 1) {
        // With more than one entry in the arguments only the setup is launched, and no device is
        // touched.
        launch_setup();
        return EXIT_NORMAL;
    }
    // A failed read doesn't stop the start: the defaults are used, and from_site stays false.
    settings_load();
    if (!shell_start_graphics()) return EXIT_NO_MODULE_PORT;
    shell_nt_register();
    if (const ExitCode failure = open_ports()) {
        // Only the registration and the graphics are undone here, because the services and the
        // gate haven't been started yet.
        shell_nt_unregister();
        gfx_restorecrtmode();
        return failure;
    }
    const bool import_runs_by_itself = start_services();

    const char* firmware_fault = prepare_module();
    const Leaving leaving =
        firmware_fault == nullptr ? main_screen_run(import_runs_by_itself) : Leaving::exit;
    shut_down();
    if (firmware_fault != nullptr) {
        // The fault's text has to read on from the path, as it finishes this sentence.
        console_write("The module's firmware image " + std::string(FIRMWARE_PATH) + " " +
                      firmware_fault + ".\n");
    }
    // Run last, when the ports are closed and the export directories dealt with, since the command
    // may end the session.
    if (leaving == Leaving::shutdown) run_command(settings.setup.shut_down_run.str());
    return exit_code_of(leaving);
}
