#include "app/balance/Balance.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <fstream>
#include <iostream>
#include <thread>

#include "app/autoplay/AutoplaySkill.h"
#include "app/balance/BalanceCharts.h"
#include "app/balance/BalanceProcesses.h"
#include "app/balance/BalanceTable.h"
#include "app/loop/FrameLoop.h"
#include "app/loop/StoreRows.h"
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

class BalanceRun {
public:
    BalanceRun(const Options& o) : runs_(o.runs.value_or(20)), seed_(o.seed.value_or(1)) {
        out_ = o.balanceOut.empty() ? fs::path("balance") : fs::path(o.balanceOut);
        work_ = out_ / "games";
        arrivals_.assign(kProfiles, std::vector<std::string>(kLevels));
    }
    int Run();

private:
    bool StartCampaignStep(Campaign& c, std::string* error);
    bool StartRun(const RunJob& job, std::string* error);
    void CampaignStepDone(Campaign& c, const BalanceProcesses::Finished& done);
    void Arrived(Campaign& c);
    void ShowProgress(bool last);
    std::vector<std::string> ChildArgs(const std::string& profile, std::uint64_t seed, const fs::path& dir) const;

    int runs_;
    std::uint64_t seed_;
    fs::path out_, work_;
    std::string program_ = OwnExecutable();
    BalanceProcesses children_;
    std::vector<Campaign> campaigns_;
    std::vector<std::vector<std::string>> arrivals_;  // [profile][level]: store rows on arrival
    std::deque<RunJob> queue_;
    std::vector<RunJob> jobOfTag_;
    BalanceTable table_;
    int runsDone_ = 0;
    int shownPercent_ = -1;
    int failures_ = 0;
    std::string firstFailure_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

std::vector<std::string> BalanceRun::ChildArgs(const std::string& profile, std::uint64_t seed,
                                               const fs::path& dir) const {
    return {"--headless", "--autoplay=" + profile, "--levels",   "1",
            "--seed",     std::to_string(seed),    "--data-dir", dir.string()};
}

bool BalanceRun::StartCampaignStep(Campaign& c, std::string* error) {
    // The campaign's own folder carries its progress from level to level; its tag is negative.
    const std::string profile = c.falls >= kFallsBeforeHelp ? "perfect" : kBalanceProfiles[c.profile];
    const std::uint64_t seed = seed_ + static_cast<std::uint64_t>(c.level * 31 + c.falls);
    c.busy = true;
    return children_.Start(-1 - c.profile, program_, ChildArgs(profile, seed, c.dir), c.dir, error);
}

bool BalanceRun::StartRun(const RunJob& job, std::string* error) {
    const fs::path dir = work_ / (std::string(kBalanceProfiles[job.profile]) + "-" + std::to_string(job.level + 1) +
                                  "-" + std::to_string(job.run));
    fs::create_directories(dir);
    {
        std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::Open(dir, error);
        if (!store || !RestoreStoreRows(arrivals_[job.profile][job.level], *store, error)) return false;
        store->Save();
    }
    const std::uint64_t seed =
        seed_ * 1000003u + static_cast<std::uint64_t>(job.run * 7919 + job.level * 131 + job.profile);
    jobOfTag_.push_back(job);
    return children_.Start(static_cast<int>(jobOfTag_.size() - 1), program_,
                           ChildArgs(kBalanceProfiles[job.profile], seed, dir), dir, error);
}

void BalanceRun::Arrived(Campaign& c) {
    std::string error;
    std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::Open(c.dir, &error);
    arrivals_[c.profile][c.level] = store ? store->ToJson() : "{}";
    for (int r = 0; r < runs_; ++r) queue_.push_back({c.profile, c.level, r});
}

void BalanceRun::CampaignStepDone(Campaign& c, const BalanceProcesses::Finished& done) {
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
    if (++c.level < kLevels) Arrived(c);
}

void BalanceRun::ShowProgress(bool last) {
    const int total = runs_ * kLevels * kProfiles;
    constexpr int kWidth = 40;
    const int filled = total > 0 ? runsDone_ * kWidth / total : kWidth;
    // Redrawn at each whole per cent, so a log file gets a hundred lines at most.
    const int percent = total > 0 ? runsDone_ * 100 / total : 100;
    if (percent == shownPercent_ && !last) return;
    shownPercent_ = percent;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    std::fprintf(stderr, "\rbalance [%s%s] %d/%d games %.0f s",
                 std::string(static_cast<std::size_t>(filled), '#').c_str(),
                 std::string(static_cast<std::size_t>(kWidth - filled), '.').c_str(), runsDone_, total, seconds);
    if (last) std::fprintf(stderr, "\n");
    std::fflush(stderr);
}

int BalanceRun::Run() {
    std::error_code ec;
    fs::remove_all(work_, ec);
    fs::create_directories(work_, ec);
    if (ec) return Fail("cannot create " + work_.string() + ": " + ec.message());
    for (int p = 0; p < kProfiles; ++p) {
        Campaign c;
        c.profile = p;
        c.dir = work_ / ("campaign-" + std::string(kBalanceProfiles[p]));
        fs::create_directories(c.dir);
        campaigns_.push_back(c);
        Arrived(campaigns_.back());  // the first level: a new player's empty store
    }
    const std::size_t slots = std::max(1u, std::thread::hardware_concurrency());
    std::string error;
    while (true) {
        // Campaign steps first: each one releases a level's runs.
        for (Campaign& c : campaigns_)
            if (!c.busy && !c.stopped && c.level < kLevels && children_.running() < slots &&
                !StartCampaignStep(c, &error))
                return Fail(error);
        while (children_.running() < slots && !queue_.empty()) {
            if (!StartRun(queue_.front(), &error)) return Fail(error);
            queue_.pop_front();
        }
        const std::optional<BalanceProcesses::Finished> done = children_.WaitAny();
        if (!done) break;
        if (done->tag < 0) {
            CampaignStepDone(campaigns_[static_cast<std::size_t>(-1 - done->tag)], *done);
            continue;
        }
        const RunJob& job = jobOfTag_[static_cast<std::size_t>(done->tag)];
        table_.Add(job.level, kBalanceProfiles[job.profile], done->ok ? done->output : std::string());
        if (!done->ok && failures_++ == 0) firstFailure_ = done->errorText.substr(0, 300);
        ++runsDone_;
        ShowProgress(false);
    }
    ShowProgress(true);
    fs::remove_all(work_, ec);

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
    if (!DrawBalanceCharts(out_, table_.ChartColumns(profiles), runs_, &error)) return Fail(error);
    std::cout << "wrote " << (out_ / "win-rate.png").string() << " and " << (out_ / "coins.png").string() << "\n";
    return 0;
}

}  // namespace

int RunBalance(const Options& o) { return BalanceRun(o).Run(); }
