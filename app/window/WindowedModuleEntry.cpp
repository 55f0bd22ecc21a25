// The window module's entry point, found by name when the executable loads the module.
#include "app/window/WindowModule.h"
#include "app/window/WindowedFrontEnd.h"

extern "C" FrontEnd* bellybash_open_window(const Options& options, const std::filesystem::path& dataDir,
                                           std::string* error) {
    return WindowedFrontEnd::Open(options, dataDir, error).release();
}
