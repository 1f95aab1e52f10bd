// Where programs come from, and who watches them start and end.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/programs.h"

struct Loader {
    std::string modules_folder;

    // Programs of C:\PROGRAMS\ that are part of the running executable, by upper-case name.
    std::map<std::string, std::function<int(Arguments)>> built_in;

    // Before a program is looked for; just before it runs; just after. Names are bare.
    std::function<void()> before_spawn;
    std::function<void(const std::string& name, Arguments arguments)> on_start;
    std::function<void(const std::string& name, int exit_code)> on_end;
};

Loader& loader();

// One of the box's loadable modules. It unloads itself.
struct ModuleCloser {
    void operator()(void* handle) const;
};
using LoadedModule = std::unique_ptr<void, ModuleCloser>;

// Null, with the reason in `error`, when it can't be loaded afresh.
LoadedModule module_load(const std::string& name, DosError& error);
void* module_symbol(const LoadedModule& module, const std::string& symbol);
