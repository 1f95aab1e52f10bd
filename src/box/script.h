// A script: the operator's actions, each at its time.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "box/wiring.h"
#include "platform/host/machine.h"

struct ScriptAction {
    Micros time;  // since the script's start
    std::function<void(Controls&)> perform;
};

struct Script {
    std::vector<ScriptAction> actions;
    Micros length = 0;
};

// Ends the box when the file can't be read or has a bad line.
Script read_script(const std::string& path);
