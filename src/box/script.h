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

// A line that does something; comments and blank lines have none.
struct ScriptLine {
    int number;    // in the file
    Micros start;  // since the script's start
};

struct Script {
    std::vector<ScriptAction> actions;
    std::vector<ScriptLine> lines;  // in the order of the file, so by their start too
    Micros length = 0;
};

// Ends the box when the file can't be read or has a bad line.
Script read_script(const std::string& path);
