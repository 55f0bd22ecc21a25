#include "app/window/WindowModule.h"

#include <dlfcn.h>

#include <system_error>

#include "app/window/PinnedLibraries.h"

namespace {

#ifndef BELLYBASH_INSTALLED_MODULE_DIR
#define BELLYBASH_INSTALLED_MODULE_DIR "../lib/games/bellybash"
#endif

// Beside the executable in a build tree; in the installed library folder (relative to the
// installed executable's folder) otherwise.
std::filesystem::path ModulePath() {
    std::error_code failed;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", failed);
    const std::filesystem::path bin = failed ? std::filesystem::path(".") : self.parent_path();
    const std::filesystem::path beside = bin / kWindowModuleFile;
    const std::filesystem::path installed =
        (bin / BELLYBASH_INSTALLED_MODULE_DIR / kWindowModuleFile).lexically_normal();
    return std::filesystem::exists(beside, failed) || !std::filesystem::exists(installed, failed) ? beside : installed;
}

// Loaded once and kept for the rest of the process; null with *error naming the module.
void* LoadModule(std::string* error) {
    const std::filesystem::path path = ModulePath();
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const char* why = ::dlerror();
        *error = "cannot load the window module " + path.string() + ": " + (why ? why : "unknown error") +
                 "; to play without a window run `bellybash --headless ...`";
    }
    return module;
}

}  // namespace

bool ShowErrorBox(const std::string& line) {
    std::string error;
    void* module = LoadModule(&error);
    auto show = module ? reinterpret_cast<ShowErrorBoxEntry>(::dlsym(module, kErrorBoxEntry)) : nullptr;
    return show && show(line.c_str());
}

std::unique_ptr<FrontEnd> OpenWindowedFrontEnd(const Options& options, const std::filesystem::path& dataDir,
                                               std::string* error) {
    const std::filesystem::path path = ModulePath();
    void* module = LoadModule(error);
    if (!module) return nullptr;
    auto open = reinterpret_cast<OpenWindowEntry>(::dlsym(module, kWindowModuleEntry));
    if (!open) {
        *error = "the window module " + path.string() + " has no entry point; rebuild the game";
        return nullptr;
    }
    std::unique_ptr<FrontEnd> frontEnd(open(options, dataDir, error));
    // The window has loaded its GL driver by now (or failed trying).
    PinLoadedLibraries();
    return frontEnd;
}
