/*
 * Opens programs as shared objects from the modules folder and hands each out as an owning handle
 * that closes itself.
 */
#include "platform/host/loader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>

Loader& loader() {
    static Loader instance;
    return instance;
}

void ModuleCloser::operator()(void* handle) const {
    dlclose(handle);
}

LoadedModule module_load(const std::string& name, DosError& error) {
    const std::string path = loader().modules_folder + '/' + name + ".so";
    // Only bare names are looked up; one with a slash is reported like a missing file.
    if (name.find('/') != std::string::npos || access(path.c_str(), F_OK) != 0) {
        error = DOS_FILE_NOT_FOUND;
        return nullptr;
    }
    // A second copy would share the globals of the one that is running.
    if (const LoadedModule running{dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD)}) {
        // RTLD_NOLOAD takes a reference when it finds the module; `running` gives it back on
        // return.
        error = DOS_OUT_OF_MEMORY;
        return nullptr;
    }
    LoadedModule module{dlopen(path.c_str(), RTLD_NOW)};
    error = module ? DOS_OK : DOS_BAD_FORMAT;
    if (!module) std::fprintf(stderr, "%s\n", dlerror());
    return module;
}

void* module_symbol(const LoadedModule& module, const std::string& symbol) {
    return dlsym(module.get(), symbol.c_str());
}
