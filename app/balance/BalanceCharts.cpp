#include "app/balance/BalanceCharts.h"

#include <fstream>

#include "app/autoplay/AutoplaySkill.h"
#include "app/balance/BalanceProcesses.h"

namespace {

std::string ChartScript(const std::filesystem::path& dir, int runs) {
    std::string profiles;
    for (const char* p : kBalanceProfiles) profiles += (profiles.empty() ? "" : " ") + std::string(p);
    const std::string data = (dir / "charts.dat").string();
    const int count = static_cast<int>(std::size(kBalanceProfiles));
    const std::string perLevel = " per level (" + std::to_string(runs) + " runs per level and profile)";
    // Column 1 is the level, then a win-rate column and a coins column per profile.
    return "set datafile missing 'NaN'\n"
           "set terminal pngcairo size 1000,560 font 'DejaVu Sans,11' background rgb 'white'\n"
           "set key outside right top title 'profile' box\n"
           "set grid\n"
           "set xlabel 'level'\n"
           "set xrange [0.5:*]\n"
           "set xtics 1\n"
           "profiles = '" +
           profiles +
           "'\n"
           "set output '" +
           (dir / "win-rate.png").string() +
           "'\n"
           "set title 'Belly Bash: win rate" +
           perLevel +
           "'\n"
           "set ylabel 'win rate'\n"
           "set yrange [0:1.05]\n"
           "plot for [i=1:" +
           std::to_string(count) + "] '" + data +
           "' using 1:(column(1 + i)) with linespoints lw 2 pt 7 title word(profiles, i)\n"
           "set output '" +
           (dir / "coins.png").string() +
           "'\n"
           "set title 'Belly Bash: coins held at the end of the level" +
           perLevel +
           "'\n"
           "set ylabel 'mean coins'\n"
           "set yrange [0:*]\n"
           "plot for [i=1:" +
           std::to_string(count) + "] '" + data + "' using 1:(column(1 + " + std::to_string(count) +
           " + i)) with linespoints lw 2 pt 7 title word(profiles, i)\n";
}

}  // namespace

bool DrawBalanceCharts(const std::filesystem::path& outDir, const std::string& columns, int runs, std::string* error) {
    const std::filesystem::path script = outDir / "charts.gp";
    {
        std::ofstream data(outDir / "charts.dat", std::ios::trunc);
        data << columns;
        std::ofstream out(script, std::ios::trunc);
        out << ChartScript(outDir, runs);
        if (!out) {
            *error = "cannot write " + script.string();
            return false;
        }
    }
    std::error_code ec;
    const std::filesystem::path logs = outDir / "gnuplot";
    std::filesystem::create_directories(logs, ec);
    BalanceProcesses plotter;
    std::string gnuplot = "/usr/bin/gnuplot";
    if (!std::filesystem::exists(gnuplot)) {
        *error = "the charts need gnuplot (apt-get install gnuplot-nox); the CSV is written";
        return false;
    }
    if (!plotter.Start(0, gnuplot, {script.string()}, logs, error)) return false;
    const auto done = plotter.WaitAny();
    if (!done || !done->ok) {
        *error = "gnuplot failed on " + script.string() + (done ? ": " + done->errorText : std::string());
        return false;
    }
    std::filesystem::remove_all(logs, ec);
    return true;
}
