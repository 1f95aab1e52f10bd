// The serial lines of the devices that the setup record places: the module, the remote and the
// touch screen.
#pragma once

#include <optional>

enum class PortFault { none, module, remote };

// By the shell's record, in this order; a failure closes what was opened before it. The touch
// screen can be done without.
PortFault device_ports_open();

// Touch, remote, module: the reverse of the opening, as a failed open unwinds too, so that no
// line is ever open without the ones opened before it; the module's line, which the station can't
// do without, is the first to open and the last to close.
void device_ports_close();

// Opens the lines again where the record now places them, when that isn't where they were opened,
// and tells how that went; nothing when they stay as they are.
std::optional<PortFault> device_ports_follow_setup();
