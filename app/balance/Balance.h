#pragma once
#include "app/cli/Options.h"

// --balance [--runs N] [--seed S] [--out DIR]: how hard each shipped level is for each skill
// profile. Per profile one campaign plays the levels in order, as a player would arrive at them
// (its upgrades bought, its coins won or not); the store it had on arriving at each level is then
// played --runs times with other seeds. Every game is a headless child process of this
// executable, as many at once as there are cores. Writes <out>/balance.csv and the charts,
// with a progress bar on stderr.
int RunBalance(const Options& options);
