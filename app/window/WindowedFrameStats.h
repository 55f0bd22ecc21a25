#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/DrawCounts.h"

// Frame costs of a windowed run, printed on exit when BELLYBASH_FRAME_STATS is set: the time
// from start to the first frame shown, the median and 95th percentile CPU time per frame (every
// thread of the process, so a software GL driver's work counts; and the main thread's alone, as
// a browser measures its page), the draws, triangles and covered pixels per frame (means) and the
// peak resident memory.
class WindowedFrameStats {
public:
    WindowedFrameStats();
    static bool Wanted();
    void FrameStarted();
    void FrameShown();
    void Counted(const engine::DrawCounts& frame);
    std::string Summary() const;

private:
    static double ProcessCpuMs();
    static double ThreadCpuMs();
    std::chrono::steady_clock::time_point start_;
    double firstFrameMs_ = -1.0;
    double frameCpuStart_ = 0.0;
    double frameThreadStart_ = 0.0;
    std::vector<double> cpuMs_;
    std::vector<double> threadMs_;
    engine::DrawCounts counted_;  // sums over the frames counted
    std::uint64_t countedFrames_ = 0;
};
