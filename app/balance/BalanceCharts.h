#pragma once
#include <filesystem>
#include <string>

class StopSignals;

// Draws win-rate.png and coins.png with gnuplot (looked up on PATH) from `columns`
// (BalanceTable::ChartColumns of kBalanceProfiles), kept as charts.dat beside its script charts.gp
// to redraw or restyle. gnuplot runs in `outDir`, so the script names its files without a folder;
// its own output goes to `logDir`. False with *error when gnuplot is missing, fails or is stopped.
bool DrawBalanceCharts(const std::filesystem::path& outDir, const std::filesystem::path& logDir,
                       const std::string& columns, int runs, StopSignals& signals, std::string* error);
