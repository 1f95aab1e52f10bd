// The devices around the PC, wired to the ports and types that the drive's setup record names.
#pragma once

#include <memory>

#include "box/box.h"
#include "devices/panel/front_panel.h"
#include "devices/printer/printer.h"
#include "devices/remote/remote_receiver.h"
#include "devices/touch/touch_controller.h"

// The ones that the operator lays hands on. One whose port has a real tty leads nowhere.
struct Controls {
    std::shared_ptr<TouchController> touch;
    std::shared_ptr<RemoteReceiver> remote;
    std::shared_ptr<FrontPanel> panel;
    bool module_is_simulated = false;
};

Controls wire_devices(const BoxOptions& options);
