#pragma once
#include <filesystem>
#include <string>

// Draws win-rate.png and coins.png with gnuplot from `columns` (BalanceTable::ChartColumns of
// kBalanceProfiles), kept as charts.dat beside its script charts.gp to redraw or restyle.
// False with *error when gnuplot is missing or fails.
bool DrawBalanceCharts(const std::filesystem::path& outDir, const std::string& columns, int runs, std::string* error);
