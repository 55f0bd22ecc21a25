#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

// Frame costs of a windowed run, printed on exit when BELLYBASH_FRAME_STATS is set: the time
// from start to the first frame shown, the median CPU time per frame (every thread of the
// process, so a software GL driver's work counts) and the peak resident memory.
class WindowedFrameStats {
public:
    WindowedFrameStats();
    static bool Wanted();
    void FrameStarted();
    void FrameShown();
    std::string Summary() const;

private:
    static double ProcessCpuMs();
    std::chrono::steady_clock::time_point start_;
    double firstFrameMs_ = -1.0;
    double frameCpuStart_ = 0.0;
    std::vector<double> cpuMs_;
};
