/*
 * Gathers CPU times per shown frame and running sums of draw counts, then formats both as one JSON
 * object. FrameStarted stores the clock readings that FrameShown subtracts, so it must come first;
 * a frame that is never shown adds no sample, as the next start overwrites them. Counted has its
 * own frame counter, which divides the sums.
 */
#include "app/window/WindowedFrameStats.h"

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

WindowedFrameStats::WindowedFrameStats() : start_(std::chrono::steady_clock::now()) {}

bool WindowedFrameStats::Wanted() {
    const char* flag = std::getenv("BELLYBASH_FRAME_STATS");
    // Unset, empty and exactly "0" mean off; any other text, even "false", turns the statistics
    // on.
    return flag && *flag && std::string(flag) != "0";
}

double WindowedFrameStats::ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

double WindowedFrameStats::ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

void WindowedFrameStats::FrameStarted() {
    frameCpuStart_ = ProcessCpuMs();
    frameThreadStart_ = ThreadCpuMs();
}

void WindowedFrameStats::FrameShown() {
    cpuMs_.push_back(ProcessCpuMs() - frameCpuStart_);
    threadMs_.push_back(ThreadCpuMs() - frameThreadStart_);
    // The negative initial value means no frame was shown yet, so later frames leave this time
    // alone.
    if (firstFrameMs_ < 0.0)
        firstFrameMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
}

void WindowedFrameStats::Counted(const engine::DrawCounts& frame) {
    counted_.draws += frame.draws;
    counted_.triangles += frame.triangles;
    counted_.pixels += frame.pixels;
    ++countedFrames_;
}

namespace {

// The value below which `share` of the samples lie (0.5: the median).
double Quantile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0.0;
    std::sort(samples.begin(), samples.end());
    // Ten samples give index 5 for 0.5, the upper middle one, and 9 for 0.95, the largest; the min
    // keeps a share of 1.0 in range.
    return samples[std::min(samples.size() - 1, static_cast<std::size_t>(share * static_cast<double>(samples.size())))];
}

double PerFrame(std::uint64_t sum, std::uint64_t frames) {
    return frames ? static_cast<double>(sum) / static_cast<double>(frames) : 0.0;
}

}  // namespace

std::string WindowedFrameStats::Summary() const {
    rusage usage{};
    // Linux reports ru_maxrss in kilobytes, hence the division by 1024 below.
    getrusage(RUSAGE_SELF, &usage);
    std::ostringstream out;
    out << "{\"type\":\"frameStats\",\"frames\":" << cpuMs_.size() << ",\"firstFrameMs\":" << firstFrameMs_
        << ",\"medianCpuMsPerFrame\":" << Quantile(cpuMs_, 0.5) << ",\"p95CpuMsPerFrame\":" << Quantile(cpuMs_, 0.95)
        << ",\"medianMainThreadMsPerFrame\":" << Quantile(threadMs_, 0.5)
        << ",\"p95MainThreadMsPerFrame\":" << Quantile(threadMs_, 0.95)
        << ",\"drawsPerFrame\":" << PerFrame(counted_.draws, countedFrames_)
        << ",\"trianglesPerFrame\":" << PerFrame(counted_.triangles, countedFrames_)
        << ",\"pixelsPerFrame\":" << PerFrame(counted_.pixels, countedFrames_)
        << ",\"peakRssMb\":" << static_cast<double>(usage.ru_maxrss) / 1024.0 << "}";
    return out.str();
}
