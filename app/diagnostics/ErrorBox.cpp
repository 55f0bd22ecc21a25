// SPDX-License-Identifier: MIT
#include "app/diagnostics/ErrorBox.h"

#include <string_view>

bool WantsErrorBox(const Options& options, bool stderrIsTerminal, const char* setting) {
    if (!PlayedInTheWindow(options)) return false;
    const std::string_view value = setting ? setting : "";
    if (value == "0") return false;
    if (value == "1") return true;
    // Any other value, such as "yes" or an empty one, counts as unset and leaves the terminal to
    // decide.
    return !stderrIsTerminal;
}
