/*
 * Finds a module's entry symbol by trying the install location relative to the running program's
 * folder, then `buildPath`; a library that loads without the symbol is closed before the next try.
 */
#include "LxModules.h"

#include <dlfcn.h>
#include <limits.h>
#include <string>
#include <unistd.h>
#include <vector>

void* lxModuleEntry(const char* name, const char* buildPath, const char* symbol) {
    std::vector<std::string> candidates;
    char self[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n > 0) {
        std::string dir(self, size_t(n));
        // Keeps the trailing slash, so "/opt/x/bin/velmora" becomes "/opt/x/bin/".
        dir.erase(dir.find_last_of('/') + 1);
        candidates.push_back(dir + VELMORA_MODULES_INSTALL_DIR "/" + name);
    }
    candidates.push_back(buildPath);
    for (const std::string& path : candidates) {
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) continue;
        if (void* entry = dlsym(handle, symbol)) return entry;
        dlclose(handle);
    }
    return nullptr;
}
