/*
 * Draws the balance charts by writing a data file and a gnuplot script, then running gnuplot as a
 * child process and waiting for it to end. The script depends on the column order of the data: the
 * level, then a win rate per profile, then mean coins per profile, both in the order of
 * kBalanceProfiles. Both files are written before gnuplot is looked up, so they are there for a
 * later redraw even when it is missing.
 */
#include "app/balance/BalanceCharts.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "app/autoplay/AutoplaySkill.h"
#include "app/balance/BalanceProcesses.h"

namespace {

// The file names stand alone: gnuplot runs in the report's folder, whose name may hold any
// character (quotes included) and so never enters the script.
std::string ChartScript(int runs) {
    std::string profiles;
    // Joined by single spaces because word(profiles, i) in the script splits there, so a profile
    // name must hold no space: "expert casual novice" gives casual for i = 2.
    for (const char* p : kBalanceProfiles) profiles += (profiles.empty() ? "" : " ") + std::string(p);
    // With three profiles the win rates are columns 2 to 4 and the coins 5 to 7: for i = 1 the
    // second plot reads column 1 + 3 + 1 = 5.
    const std::string count = std::to_string(std::size(kBalanceProfiles));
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
           "set output 'win-rate.png'\n"
           "set title 'Belly Bash: win rate" +
           perLevel +
           "'\n"
           "set ylabel 'win rate'\n"
           "set yrange [0:1.05]\n"
           "plot for [i=1:" +
           count +
           "] 'charts.dat' using 1:(column(1 + i)) with linespoints lw 2 pt 7 title word(profiles, i)\n"
           "set output 'coins.png'\n"
           "set title 'Belly Bash: coins held at the end of the level" +
           perLevel +
           "'\n"
           "set ylabel 'mean coins'\n"
           "set yrange [0:*]\n"
           "plot for [i=1:" +
           count + "] 'charts.dat' using 1:(column(1 + " + count +
           " + i)) with linespoints lw 2 pt 7 title word(profiles, i)\n";
}

// The first executable `name` in the folders of $PATH (an empty entry is the working folder);
// empty when there is none.
std::filesystem::path FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t from = 0;
    // The <= lets an empty entry after a final colon count: for "/bin:" the second pass has from =
    // 5, the size, and tries the working folder.
    while (from <= folders.size()) {
        std::size_t to = folders.find(':', from);
        if (to == std::string::npos) to = folders.size();
        const std::filesystem::path candidate =
            std::filesystem::path(to > from ? folders.substr(from, to - from) : ".") / name;
        // Absolute: gnuplot starts in another working folder.
        if (access(candidate.c_str(), X_OK) == 0 && !std::filesystem::is_directory(candidate))
            return std::filesystem::absolute(candidate);
        from = to + 1;
    }
    return {};
}

}  // namespace

bool DrawBalanceCharts(const std::filesystem::path& outDir, const std::filesystem::path& logDir,
                       const std::string& columns, int runs, StopSignals& signals, std::string* error) {
    const std::filesystem::path script = outDir / "charts.gp";
    {
        // Both streams close at the end of this block, which flushes them before gnuplot opens the
        // files.
        std::ofstream data(outDir / "charts.dat", std::ios::trunc);
        data << columns;
        std::ofstream out(script, std::ios::trunc);
        out << ChartScript(runs);
        if (!data || !out) {
            *error = "cannot write " + script.string();
            return false;
        }
    }
    const std::filesystem::path gnuplot = FindProgram("gnuplot");
    if (gnuplot.empty()) {
        *error = "the charts need gnuplot on PATH (apt-get install gnuplot-nox); the CSV is written";
        return false;
    }
    BalanceProcesses plotter(signals);
    if (!plotter.Start(0, gnuplot.string(), {"charts.gp"}, logDir, error, outDir)) return false;
    const auto done = plotter.WaitAny();
    // An empty result is reported as "stopped"; only a finished process has an errorText to add.
    if (!done || !done->ok) {
        *error = "gnuplot failed on " + script.string() + (done ? ": " + done->errorText : std::string(": stopped"));
        return false;
    }
    return true;
}
