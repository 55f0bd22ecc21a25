/*
 * Sums up the results of many game runs per level and profile and prints the means. Add looks for
 * the level line in a run's output through FindLevelLine and adds its numbers to the matching
 * cell; Csv and ChartColumns divide those sums only when asked. A run without a level line still
 * counts as a run.
 */
#include "app/balance/BalanceTable.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>

bool FindLevelLine(const std::string& childOutput, ChildLevelLine* out) {
    std::istringstream lines(childOutput);
    std::string text;
    while (std::getline(lines, text)) {
        // With exceptions turned off, text that is not JSON parses to a discarded value, which is
        // no object, so other output around the level line is skipped.
        const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
        if (!j.is_object() || j.value("type", "") != "level") continue;
        out->level = j.value("level", 0);
        out->scene = j.value("scene", 0);
        out->kind = j.value("kind", "");
        out->outcome = j.value("outcome", "");
        out->coins = j.value("coins", 0);
        out->body = j.value("body", 0.0);
        out->turns = j.value("turns", 0);
        out->frames = j.value("frames", 0LL);
        return true;
    }
    return false;
}

void BalanceTable::Add(int levelIndex, const std::string& profile, const std::string& childOutput) {
    // The first run of a pair creates its cell with zero sums; later runs add to the same one.
    BalanceCell& cell = cells_[{levelIndex, profile}];
    cell.profile = profile;
    // Counted before the output is searched, so runs minus finished is the number of failed runs.
    ++cell.runs;
    ChildLevelLine line;
    if (!FindLevelLine(childOutput, &line)) return;
    ++cell.finished;
    cell.level = line.level;
    cell.scene = line.scene;
    cell.kind = line.kind;
    cell.wins += line.outcome == "win" ? 1 : 0;
    cell.coins += line.coins;
    cell.body += line.body;
    cell.turns += line.turns;
    cell.frames += static_cast<double>(line.frames);
}

std::string BalanceTable::ChartColumns(const std::vector<std::string>& profiles) const {
    std::map<int, std::vector<const BalanceCell*>> rows;
    // Indexing alone creates the entry. Only the keys matter: each level once, in ascending order,
    // however many profiles it has.
    for (const auto& [key, cell] : cells_) rows[key.first];
    std::string text = "# level";
    for (const std::string& p : profiles) text += " win_" + p;
    for (const std::string& p : profiles) text += " coins_" + p;
    text += "\n";
    for (const auto& [level, unused] : rows) {
        std::string wins, coins;
        // The index starts at 0, so this is the number shown until a finished run supplies its
        // own.
        int shownLevel = level + 1;
        for (const std::string& p : profiles) {
            auto it = cells_.find({level, p});
            // A missing value still fills its column, so every row has as many columns as the
            // header.
            char w[32] = " NaN", c[32] = " NaN";
            if (it != cells_.end() && it->second.runs > 0) {
                const BalanceCell& cell = it->second;
                if (cell.finished > 0) shownLevel = cell.level;
                // Wins are divided by all runs, coins by finished ones: 4 runs, 3 finished, 2 won
                // and 90 coins give 0.500 and 30.0.
                std::snprintf(w, sizeof w, " %.3f", static_cast<double>(cell.wins) / cell.runs);
                if (cell.finished > 0) std::snprintf(c, sizeof c, " %.1f", cell.coins / cell.finished);
            }
            wins += w;
            coins += c;
        }
        text += std::to_string(shownLevel) + wins + coins + "\n";
    }
    return text;
}

std::string BalanceTable::Csv() const {
    std::string csv =
        "level,scene,kind,profile,runs,win_rate,mean_coins,mean_body,mean_turns,mean_frames,failed_runs\n";
    for (const auto& [key, c] : cells_) {
        // With no finished run the sums are 0, and dividing by 1 prints the means as 0.
        const double n = c.finished > 0 ? c.finished : 1.0;
        char row[256];
        std::snprintf(row, sizeof row, "%d,%d,%s,%s,%d,%.3f,%.1f,%.1f,%.2f,%.0f,%d\n", c.level, c.scene, c.kind.c_str(),
                      c.profile.c_str(), c.runs, c.runs > 0 ? static_cast<double>(c.wins) / c.runs : 0.0, c.coins / n,
                      c.body / n, c.turns / n, c.frames / n, c.runs - c.finished);
        csv += row;
    }
    return csv;
}
