/*
 * Opens and closes the devices' serial lines as a group, and remembers the settings they were
 * opened by, so that they are reopened only when one of those settings has changed.
 */
#include "shell/drivers/device_ports.h"

#include <tuple>

#include "common/link/commands.h"
#include "shell/drivers/module_port.h"
#include "shell/drivers/remote.h"
#include "shell/drivers/touch_screen.h"
#include "shell/settings.h"

namespace {

// Where the lines stand and how they speak.
auto port_settings(const SetupBlock& setup) {
    // The tuple holds copies, so `opened_by` doesn't move with the record. A setting left out of
    // it could change without the lines being reopened.
    return std::tuple(uint16_t{setup.vascular_port}, setup.vascular_irq,
                      uint16_t{setup.ir_remote_port}, setup.ir_remote_irq,
                      setup.ir_remote_enabled != 0, uint16_t{setup.touch_port}, setup.touch_irq,
                      setup.touch_is_dynapro());
}

using PortSettings = decltype(port_settings(SetupBlock{}));

PortSettings opened_by;

}  // namespace

PortFault device_ports_open() {
    // Noted before the first attempt, so after a failure device_ports_follow_setup doesn't try
    // again until the record changes.
    opened_by = port_settings(settings.setup);
    if (!link_port_open()) return PortFault::module;
    shell_module_send(LINK_CMD_STOP);
    if (!remote_port_open()) {
        link_port_close();
        return PortFault::remote;
    }
    touch_port_open();
    return PortFault::none;
}

void device_ports_close() {
    touch_port_close();
    remote_port_close();
    link_port_close();
}

std::optional<PortFault> device_ports_follow_setup() {
    if (port_settings(settings.setup) == opened_by) return std::nullopt;
    // This also runs after a failed open, when the lines are already closed.
    device_ports_close();
    return device_ports_open();
}
