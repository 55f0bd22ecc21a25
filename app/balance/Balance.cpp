#include "app/balance/Balance.h"

#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <thread>

#include "app/autoplay/AutoplaySkill.h"
#include "app/balance/BalanceCharts.h"
#include "app/balance/BalanceProgress.h"
#include "app/balance/BalanceTable.h"
#include "app/balance/BalanceWorkers.h"
#include "app/balance/StopSignals.h"
#include "app/loop/FrameLoop.h"
#include "engine/store/SettingsStore.h"
#include "game/shell/SceneIndices.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLevels = SceneIndices::lastLevel - SceneIndices::firstLevel + 1;
constexpr int kProfiles = static_cast<int>(std::size(kBalanceProfiles));
// A campaign player that keeps falling off a level gets through it the way a person finally
// would; the arrival state of the next level is what matters.
constexpr int kFallsBeforeHelp = 3;

// One profile's way through the levels.
struct Campaign {
    int profile = 0;
    int level = 0;  // the level it plays next (0 for the first shipped one)
    int falls = 0;
    bool busy = false;
    bool stopped = false;
    fs::path dir;
};

struct RunJob {
    int profile = 0;
    int level = 0;
    int run = 0;
};

// A level whose arrival store is known, with the runs of it not started yet: queued as a count,
// so a large --runs costs no memory.
struct ReleasedLevel {
    int profile = 0;
    int level = 0;
    int nextRun = 0;
};

// The games' folder, made fresh inside the report's folder and removed with everything in it,
// whichever way the run ends (short of SIGKILL).
class WorkFolder {
public:
    bool Make(const fs::path& parent, std::string* error) {
        std::error_code ec;
        fs::create_directories(parent, ec);
        std::string pattern = (parent / "games-XXXXXX").string();
        if (ec || !mkdtemp(pattern.data())) {
            *error = "cannot make a folder for the games in " + parent.string() + ": " +
                     (ec ? ec.message() : std::string(std::strerror(errno)));
            return false;
        }
        path_ = pattern;
        return true;
    }
    ~WorkFolder() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

class BalanceRun {
public:
    BalanceRun(const Options& o, StopSignals& signals)
        : runs_(o.runs.value_or(20)),
          levels_(std::min(o.levels.value_or(kLevels), kLevels)),
          seed_(o.seed.value_or(1)),
          signals_(signals) {
        out_ = o.balanceOut.empty() ? fs::path("balance") : fs::path(o.balanceOut);
        arrivals_.assign(kProfiles, std::vector<std::string>(static_cast<std::size_t>(levels_)));
    }
    int Run();

private:
    bool StartCampaignStep(Campaign& c, std::string* error);
    bool StartRun(const RunJob& job, std::string* error);
    void CampaignStepDone(Campaign& c, const BalanceWorkers::Finished& done);
    void Arrived(Campaign& c);
    bool NextRun(RunJob* job);

    int runs_;
    int levels_;
    std::uint64_t seed_;
    StopSignals& signals_;
    fs::path out_;
    WorkFolder work_;  // before the workers: removed once they are gone
    std::optional<BalanceWorkers> workers_;
    std::vector<Campaign> campaigns_;
    std::vector<std::vector<std::string>> arrivals_;  // [profile][level]: store rows on arrival
    std::deque<ReleasedLevel> released_;
    std::map<int, RunJob> running_;  // by tag
    int nextTag_ = 0;
    BalanceTable table_;
    std::int64_t runsDone_ = 0;
    int failures_ = 0;
    std::string firstFailure_;
};

bool BalanceRun::StartCampaignStep(Campaign& c, std::string* error) {
    // The campaign's own folder carries its progress from level to level; its tag is negative.
    const std::string profile = c.falls >= kFallsBeforeHelp ? "perfect" : kBalanceProfiles[c.profile];
    const std::uint64_t seed = seed_ + static_cast<std::uint64_t>(c.level * 31 + c.falls);
    c.busy = true;
    return workers_->Play(-1 - c.profile, BalanceGame{profile, seed, "", c.dir}, error);
}

bool BalanceRun::StartRun(const RunJob& job, std::string* error) {
    const std::uint64_t seed =
        seed_ * 1000003u + static_cast<std::uint64_t>(job.run * 7919 + job.level * 131 + job.profile);
    const int tag = nextTag_++;
    running_[tag] = job;
    // A fresh store in memory with the rows of the campaign's arrival.
    return workers_->Play(tag, BalanceGame{kBalanceProfiles[job.profile], seed, arrivals_[job.profile][job.level], {}},
                          error);
}

bool BalanceRun::NextRun(RunJob* job) {
    while (!released_.empty()) {
        ReleasedLevel& level = released_.front();
        if (level.nextRun < runs_) {
            *job = {level.profile, level.level, level.nextRun++};
            return true;
        }
        released_.pop_front();
    }
    return false;
}

void BalanceRun::Arrived(Campaign& c) {
    std::string error;
    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::Open(c.dir, &error);
    arrivals_[c.profile][c.level] = store ? store->ToJson() : "{}";
    released_.push_back({c.profile, c.level, 0});
}

void BalanceRun::CampaignStepDone(Campaign& c, const BalanceWorkers::Finished& done) {
    c.busy = false;
    ChildLevelLine line;
    if (!done.ok || !FindLevelLine(done.output, &line)) {
        if (c.falls < kFallsBeforeHelp) {
            c.falls = kFallsBeforeHelp;  // let the steady player try once
            return;
        }
        std::cerr << "\nbellybash: the " << kBalanceProfiles[c.profile] << " campaign stopped at level " << c.level + 1
                  << ": " << done.errorText.substr(0, 300) << "\n";
        c.stopped = true;
        return;
    }
    if (line.outcome == "fall") {
        ++c.falls;  // the game retries the level; so does the campaign
        return;
    }
    c.falls = 0;
    if (++c.level < levels_) Arrived(c);
}

int BalanceRun::Run() {
    std::string error;
    if (!work_.Make(out_, &error)) return Fail(error);
    for (int p = 0; p < kProfiles; ++p) {
        Campaign c;
        c.profile = p;
        c.dir = work_.path() / ("campaign-" + std::string(kBalanceProfiles[p]));
        std::error_code ec;
        fs::create_directories(c.dir, ec);
        campaigns_.push_back(c);
        Arrived(campaigns_.back());  // the first level: a new player's empty store
    }
    workers_.emplace(signals_, work_.path(), std::max(1u, std::thread::hardware_concurrency()));
    BalanceProgress progress(static_cast<std::int64_t>(runs_) * levels_ * kProfiles, stderr);
    while (true) {
        // Campaign steps first: each one releases a level's runs.
        for (Campaign& c : campaigns_)
            if (!c.busy && !c.stopped && c.level < levels_ && workers_->HasIdle() && !StartCampaignStep(c, &error))
                return Fail(error);
        RunJob job;
        while (workers_->HasIdle() && NextRun(&job))
            if (!StartRun(job, &error)) return Fail(error);
        const std::optional<BalanceWorkers::Finished> done = workers_->WaitAny();
        if (signals_.caught()) return 128 + signals_.caught();
        if (!done) break;
        if (done->tag < 0) {
            CampaignStepDone(campaigns_[static_cast<std::size_t>(-1 - done->tag)], *done);
            continue;
        }
        const auto ran = running_.find(done->tag);
        table_.Add(ran->second.level, kBalanceProfiles[ran->second.profile], done->ok ? done->output : std::string());
        running_.erase(ran);
        if (!done->ok && failures_++ == 0) firstFailure_ = done->errorText.substr(0, 300);
        progress.Show(++runsDone_);
    }
    progress.Finish(runsDone_);
    workers_.reset();

    const fs::path csv = out_ / "balance.csv";
    {
        std::ofstream file(csv, std::ios::trunc);
        file << table_.Csv();
        if (!file) return Fail("cannot write " + csv.string());
    }
    std::cout << "wrote " << csv.string() << "\n";
    if (failures_ > 0)
        std::cerr << "bellybash: " << failures_ << " game(s) failed; the first: " << firstFailure_ << "\n";
    const std::vector<std::string> profiles(std::begin(kBalanceProfiles), std::end(kBalanceProfiles));
    if (!DrawBalanceCharts(out_, work_.path(), table_.ChartColumns(profiles), runs_, signals_, &error)) {
        if (signals_.caught()) return 128 + signals_.caught();
        return Fail(error);
    }
    std::cout << "wrote " << (out_ / "win-rate.png").string() << " and " << (out_ / "coins.png").string() << "\n";
    return 0;
}

}  // namespace

int RunBalance(const Options& o) {
    StopSignals signals;
    const int code = BalanceRun(o, signals).Run();
    if (signals.caught()) {
        // Its games are stopped and their folder is gone: end as the signal would have.
        std::cerr << "\nbellybash: the balance report was stopped by SIG" << sigabbrev_np(signals.caught())
                  << "; its games are removed\n";
        signals.EndByCaught();
    }
    return code;
}
