// CPU per windowed frame, measured from outside as a difference of two frame counts, so start-up
// and the first scene's build drop out: each program runs once for `short` frames and once for
// `long` frames, and (cpu(long) - cpu(short)) / (long - short) is its cost per frame (user and
// system time of every thread, so the software rasteriser's work counts). Prints one JSON line
// for the game on a run, the game in a fight and the one-quad floor. Run it under a display.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ChildRun.h"

namespace {

constexpr int kShortFrames = 120;
constexpr int kLongFrames = 360;

// CPU seconds of one run of the program, or a negative number when it failed.
double CpuSeconds(const std::vector<std::string>& args) {
    const ChildRun run = RunChild(args, ChildStderr::Discard);
    return run.ok ? run.cpuSeconds : -1.0;
}

// Median ms per frame over `rounds` pairs of runs; `command(frames)` gives the arguments.
template <typename Command>
double MsPerFrame(Command&& command, int rounds) {
    std::vector<double> perFrame;
    for (int i = 0; i < rounds; ++i) {
        const double shortRun = CpuSeconds(command(kShortFrames));
        const double longRun = CpuSeconds(command(kLongFrames));
        if (shortRun < 0.0 || longRun < 0.0) return -1.0;
        perFrame.push_back(1e3 * (longRun - shortRun) / (kLongFrames - kShortFrames));
    }
    std::sort(perFrame.begin(), perFrame.end());
    return perFrame[perFrame.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: window_probe PATH-TO-BELLYBASH PATH-TO-QUAD-FLOOR\n");
        return 2;
    }
    const std::string game = argv[1], floor = argv[2];
    const char* roundsText = std::getenv("ROUNDS");
    const int rounds = std::max(1, roundsText ? std::atoi(roundsText) : 3);
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("bellybash-window-probe-" + std::to_string(::getpid()));
    // A fresh folder per run, so every run starts the same game.
    int run = 0;
    auto gameAt = [&](const char* scene) {
        return [&, scene](int frames) {
            const std::filesystem::path dir = data / std::to_string(run++);
            std::filesystem::create_directories(dir);
            return std::vector<std::string>{game,  "--data-dir", dir.string(), "--scene",
                                            scene, "--autoplay", "--frames",   std::to_string(frames)};
        };
    };
    const double runMs = MsPerFrame(gameAt("2"), rounds);
    const double fightMs = MsPerFrame(gameAt("14"), rounds);
    const double floorMs = MsPerFrame(
        [&](int frames) {
            return std::vector<std::string>{floor, std::to_string(frames)};
        },
        rounds);
    std::filesystem::remove_all(data);
    if (runMs < 0.0 || fightMs < 0.0 || floorMs < 0.0) {
        std::fprintf(stderr, "window_probe: a run failed (is there a display?)\n");
        return 1;
    }
    std::printf("{\"run_cpu_ms_per_frame\":%.3f,\"fight_cpu_ms_per_frame\":%.3f,\"floor_cpu_ms_per_frame\":%.3f}\n",
                runMs, fightMs, floorMs);
    return 0;
}
