#include "WindowModule.h"

#include <dlfcn.h>

#include <cstdlib>
#include <system_error>

#include "log/Log.h"

namespace app {
namespace {

using Entry = WindowModule* (*)(int);

void refuse(const std::string& why) {
    logging::warn("no window module (" + why + "): no window, screenshots or sound; the client runs headless and silent");
}

WindowModule* open() {
    // Only the executable's own folder: never the current folder, the library path or the environment.
    std::error_code ec;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        refuse("the executable's folder is unknown: " + ec.message());
        return nullptr;
    }
    const std::filesystem::path file = executable.parent_path() / windowModuleFile;
    // RTLD_NOW: a module that needs a symbol the executable lacks fails here, not in the middle of a frame.
    // It is never closed: SDL's threads and exit handlers live in it until the process ends.
    void* handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* error = ::dlerror();
        refuse(error != nullptr ? error : file.string() + " does not open");
        return nullptr;
    }
    auto* entry = reinterpret_cast<Entry>(::dlsym(handle, windowModuleEntry));
    WindowModule* module = entry != nullptr ? entry(windowModuleVersion) : nullptr;
    if (module == nullptr) {
        refuse(file.string() + (entry == nullptr ? " has no entry point" : " was built for other interfaces"));
        ::dlclose(handle);
    }
    return module;
}

}  // namespace

bool displayNamed() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (const char* value = std::getenv(name); value != nullptr && *value != '\0') return true;
    }
    return false;
}

WindowModule* openWindowModule() {
    static WindowModule* const module = open();
    return module;
}

}  // namespace app
