/*
 * Passes single bytes between the shell and the instrument module through the serial driver, over
 * one handle that link_port_open sets and the other functions use.
 */
#include "shell/drivers/module_port.h"

#include "common/gate/services.h"
#include "common/text/text.h"
#include "shell/serial/driver_client.h"
#include "shell/serial/ports.h"
#include "shell/settings.h"

namespace {

int module_port_handle = -1;

}  // namespace

bool link_port_open() {
    module_port_handle =
        serial_port_open(settings.setup.vascular_port, settings.setup.vascular_irq);
    return module_port_handle >= 0;
}

void link_port_close() {
    serial_port_close(module_port_handle, "MODULE");
}

void shell_module_send(uint8_t byte) {
    const int result = serdrv_write(module_port_handle, {&byte, 1});
    if (result != 1) {
        serial_report_error(text_printf("module port send got %d from %x, 1, %x", result,
                                        module_port_handle, byte));
    }
}

int shell_module_receive() {
    uint8_t byte = 0;
    const int result = serdrv_read(module_port_handle, {&byte, 1});
    if (result < 0) {
        serial_report_error(
            text_printf("module port rec got %d from %x, 1, char", result, module_port_handle));
    }
    // A failed read and an empty line both give NO_BYTE; only the failure is reported. The int
    // result keeps NO_BYTE apart from the byte values 0 to 255.
    return result == 1 ? byte : NO_BYTE;
}
