/*
 * Builds the simulated devices from the drive's setup record and hooks them to the serial ports,
 * the I/O ports and the printer. The order of attaching decides who gets a port that is named
 * twice. The returned Controls share the touch screen, remote and panel with those hooks, so what
 * the operator does reaches the programs.
 */
#include "box/wiring.h"

#include <cerrno>
#include <cstring>

#include "devices/module/instrument_module.h"
#include "devices/tty/tty_line.h"
#include "platform/files.h"
#include "platform/host/drives.h"
#include "platform/host/peripherals.h"

namespace {

uint8_t version_on_drive() {
    std::array<uint8_t, 1> version{};
    File::open(FIRMWARE_PATH).read(version);
    return version[0];
}

void attach_ttys(const BoxOptions& options) {
    for (const auto& [port, path] : options.ttys) {
        const auto line = TtyLine::open(path);
        if (!line) box_fail("cannot open " + path + " as a serial line: " + std::strerror(errno));
        serial_attach(port, line);
    }
}

}  // namespace

Controls wire_devices(const BoxOptions& options) {
    SetupBlock setup;
    setup_block_read(setup);
    const TouchKind touch_kind =
        setup.touch_is_dynapro() ? TouchKind::dynapro : TouchKind::elotouch;
    // The module counts as simulated unless a tty is given for its port.
    Controls controls{std::make_shared<TouchController>(touch_kind),
                      std::make_shared<RemoteReceiver>(), std::make_shared<FrontPanel>(setup),
                      !options.ttys.contains(setup.vascular_port)};

    // Where two name the same port, the later one has it.
    serial_attach(setup.ir_remote_port, controls.remote);
    serial_attach(setup.touch_port, controls.touch);
    // Gets the version as it is now, and a function that reads it from the drive afresh at each
    // call.
    serial_attach(setup.vascular_port,
                  std::make_shared<InstrumentModule>(version_on_drive(), version_on_drive));
    // Comes last, so that a real tty displaces the simulated device on its port.
    attach_ttys(options);

    const auto printer = std::make_shared<Printer>(
        options.printer.empty() ? host_path("C:\\PRINTER.PCL").path : options.printer);
    // The hooks own a share of the panel and the printer; nothing else here keeps the printer
    // alive once this returns.
    peripherals() = {
        .port_in = [panel = controls.panel](uint16_t port) { return panel->port_in(port); },
        .port_out = [panel = controls.panel](uint16_t port,
                                             uint8_t value) { panel->port_out(port, value); },
        .printer_write = [printer](uint8_t byte) { return printer->write(byte); },
        .printer_status = [printer] { return printer->status(); },
    };
    return controls;
}
