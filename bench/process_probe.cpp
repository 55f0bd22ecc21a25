// Start-up time and peak memory of the game binary, measured from outside: it spawns the binary
// (no shell), waits for it and reads the child's wall time and peak resident size. Prints one
// JSON line:
//   start-up: the median wall time of a one-frame headless run on an existing save;
//   memory: the peak resident size of one headless level played to its end by the built-in player.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ChildRun.h"

namespace {

std::string FreshDataDir(int n) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("bellybash-probe-" + std::to_string(::getpid()) + "-" + std::to_string(n));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: process_probe PATH-TO-BELLYBASH\n");
        return 2;
    }
    const std::string binary = argv[1];
    constexpr int kStarts = 21;
    // Starts of a game whose save exists, as every start but the first is: a first start also
    // creates the save, whose durable commits cost as much as the disk makes them.
    const std::string saved = FreshDataDir(-1);
    const std::vector<std::string> oneFrame = {binary, "--headless", "--frames", "1", "--data-dir", saved};
    std::vector<double> starts;
    for (int i = 0; i <= kStarts; ++i) {
        const ChildRun run = RunChild(oneFrame);
        if (!run.ok) {
            std::fprintf(stderr, "process_probe: the one-frame run failed\n");
            return 1;
        }
        if (i > 0) starts.push_back(run.wallSeconds);
    }
    std::filesystem::remove_all(saved);
    std::sort(starts.begin(), starts.end());
    const std::string dir = FreshDataDir(kStarts);
    const ChildRun level =
        RunChild({binary, "--headless", "--autoplay", "--levels", "1", "--scene", "2", "--data-dir", dir});
    std::filesystem::remove_all(dir);
    if (!level.ok) {
        std::fprintf(stderr, "process_probe: the level run failed\n");
        return 1;
    }
    std::printf("{\"startup_ms\":%.3f,\"level_peak_mb\":%.2f}\n", 1e3 * starts[starts.size() / 2],
                static_cast<double>(level.peakKilobytes) / 1024.0);
    return 0;
}
