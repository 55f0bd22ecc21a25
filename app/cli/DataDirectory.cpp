/*
 * Picks the default data folder from the environment; a relative XDG_DATA_HOME is passed over as
 * if unset, and HOME is tried next.
 */
#include "app/cli/DataDirectory.h"

#include <cstdlib>

std::filesystem::path DefaultDataDirectory(std::string* error) {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "bellybash";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "bellybash";
    *error = "cannot find a data folder: set HOME or XDG_DATA_HOME, or pass --data-dir";
    return {};
}
