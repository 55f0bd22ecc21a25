#pragma once
#include "app/cli/Options.h"

// The most --runs a report takes: past it a report over every level and profile would run for
// days. Games are queued as counts, so the bound is not one of memory.
inline constexpr int kMaxBalanceRuns = 10000;

// --balance [--runs R] [--levels L] [--seed S] [--out DIR]: how hard each shipped level is for each
// skill profile. Per profile one campaign plays the levels in order, as a player would arrive at
// them (its upgrades bought, its coins won or not); the store it had on arriving at each level is
// then played --runs times with other seeds, each from a fresh store in memory (the campaigns keep
// theirs in files). The games are headless, played by as many worker processes as there are
// cores, each playing game after game; their files are in a folder that this run makes in DIR
// and removes, also when SIGINT or SIGTERM stops it. Writes <out>/balance.csv and the charts,
// with the progress on stderr. --levels plays the first L shipped levels only.
int RunBalance(const Options& options);
