// The serial lines of the devices that the setup record places: the module, the remote and the
// touch screen.
#pragma once

enum class PortFault { none, module, remote };

// By the shell's record, in this order; a failure closes what was opened before it. The touch
// screen can be done without.
PortFault device_ports_open();

// In the reverse order.
void device_ports_close();

// Opens the lines again where the record now places them, when that isn't where they were opened;
// true when it did.
bool device_ports_follow_setup();
