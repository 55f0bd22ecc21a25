// Cost of the settings store's end-of-frame commit: one or a few writes plus their transaction.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/store/SettingsStore.h"

namespace {

namespace fs = std::filesystem;

// A store in a fresh folder that is removed afterwards.
class BenchStore {
public:
    BenchStore() {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = (fs::path(tmp && *tmp ? tmp : "/tmp") / "bellybash-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
        std::string error;
        store_ = engine::SettingsStore::Open(folder_, &error);
        if (!store_) engine::Log::Error("bench store: " + error);
    }
    ~BenchStore() {
        store_.reset();
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    engine::SettingsStore* get() const { return store_.get(); }

private:
    fs::path folder_;
    std::unique_ptr<engine::SettingsStore> store_;
};

void BM_WriteOneIntAndCommitFrame(benchmark::State& state) {
    BenchStore bench;
    engine::SettingsStore* store = bench.get();
    if (!store) return state.SkipWithError("cannot open the store");
    int coins = 0;
    for (auto _ : state) {
        store->SetInt("coins", ++coins);
        store->CommitFrame();
    }
}
BENCHMARK(BM_WriteOneIntAndCommitFrame)->Unit(benchmark::kMicrosecond);

// A level win: coins, level counters and progress strip change in the same frame.
void BM_WriteEightKeysAndCommitFrame(benchmark::State& state) {
    BenchStore bench;
    engine::SettingsStore* store = bench.get();
    if (!store) return state.SkipWithError("cannot open the store");
    const char* keys[] = {"coins",  "looplevels", "levelnumber",    "eventlevelnumber",
                          "played", "condition",  "ProgressNumber", "itemcount"};
    int step = 0;
    for (auto _ : state) {
        ++step;
        for (const char* key : keys) store->SetInt(key, step);
        store->CommitFrame();
    }
}
BENCHMARK(BM_WriteEightKeysAndCommitFrame)->Unit(benchmark::kMicrosecond);

// The shop's purchase flush: one write committed with an fsync.
void BM_WriteOneIntAndSave(benchmark::State& state) {
    BenchStore bench;
    engine::SettingsStore* store = bench.get();
    if (!store) return state.SkipWithError("cannot open the store");
    int coins = 0;
    for (auto _ : state) {
        store->SetInt("coins", ++coins);
        store->Save();
    }
}
BENCHMARK(BM_WriteOneIntAndSave)->Unit(benchmark::kMicrosecond);

// Most frames change nothing: this is what they pay.
void BM_CommitFrameWithNothingPending(benchmark::State& state) {
    BenchStore bench;
    engine::SettingsStore* store = bench.get();
    if (!store) return state.SkipWithError("cannot open the store");
    store->SetInt("coins", 1);
    store->CommitFrame();
    for (auto _ : state) {
        store->SetInt("coins", 1);
        store->CommitFrame();
        benchmark::DoNotOptimize(store->GetInt("coins", 0));
    }
}
BENCHMARK(BM_CommitFrameWithNothingPending)->Unit(benchmark::kMicrosecond);

}  // namespace
