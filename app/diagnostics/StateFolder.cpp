// SPDX-License-Identifier: MIT
#include "app/diagnostics/StateFolder.h"

#include <cstdlib>

std::filesystem::path DefaultStateDirectory() {
    // A relative value such as "state" fails the '/' test and falls through to HOME, so the
    // working directory plays no part.
    if (const char* xdg = std::getenv("XDG_STATE_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "bellybash";
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return std::filesystem::path(home) / ".local" / "state" / "bellybash";
    return {};
}
