#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

// What the balance report gathers: per level and profile, the sums over its runs.
struct BalanceCell {
    int level = 0;
    int scene = 0;
    std::string kind;
    std::string profile;
    int runs = 0;      // runs started
    int finished = 0;  // runs that printed a level line
    int wins = 0;
    double coins = 0.0;  // sums over the finished runs
    double body = 0.0;
    double turns = 0.0;
    double frames = 0.0;
};

class BalanceTable {
public:
    // One child's output: its level line (from --autoplay=PROFILE --levels 1), or none for a run
    // that failed. `levelIndex` orders the rows (0 for the first shipped level).
    void Add(int levelIndex, const std::string& profile, const std::string& childOutput);
    // level,scene,kind,profile,runs,win_rate,mean_coins,mean_body,mean_turns,mean_frames,failed_runs
    std::string Csv() const;
    // For the charts: one row a level, "level win_P... coins_P..." for the profiles in order.
    std::string ChartColumns(const std::vector<std::string>& profiles) const;
    const std::map<std::pair<int, std::string>, BalanceCell>& cells() const { return cells_; }

private:
    std::map<std::pair<int, std::string>, BalanceCell> cells_;
};

// The level line in a child's output, parsed; false when there is none.
struct ChildLevelLine {
    int level = 0;
    int scene = 0;
    std::string kind;
    std::string outcome;
    int coins = 0;
    double body = 0.0;
    int turns = 0;
    long long frames = 0;
};
bool FindLevelLine(const std::string& childOutput, ChildLevelLine* line);
