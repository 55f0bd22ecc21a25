#pragma once
#include "app/cli/Options.h"

// Runs the game as the options say; returns the process exit code.
int RunGame(const Options& options);
