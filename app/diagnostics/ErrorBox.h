// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "app/cli/Options.h"

// Names the setting: BELLYBASH_ERROR_BOX=0 never shows the box (tests, scripts), =1 always does
// for a game played in the window; unset, the box shows only when stderr is not a terminal.
inline constexpr const char* kErrorBoxVariable = "BELLYBASH_ERROR_BOX";

// Whether the fatal line a run ended with should also be shown in a message box: only for a game
// played in the window (PlayedInTheWindow), and then as `setting` (the variable's value, or null)
// says, else when nobody sees stderr (started from the desktop's menu).
bool WantsErrorBox(const Options& options, bool stderrIsTerminal, const char* setting);
