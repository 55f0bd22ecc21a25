#include "app/window/WindowedFrameStats.h"

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

WindowedFrameStats::WindowedFrameStats() : start_(std::chrono::steady_clock::now()) {}

bool WindowedFrameStats::Wanted() {
    const char* flag = std::getenv("BELLYBASH_FRAME_STATS");
    return flag && *flag && std::string(flag) != "0";
}

double WindowedFrameStats::ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

void WindowedFrameStats::FrameStarted() { frameCpuStart_ = ProcessCpuMs(); }

void WindowedFrameStats::FrameShown() {
    cpuMs_.push_back(ProcessCpuMs() - frameCpuStart_);
    if (firstFrameMs_ < 0.0)
        firstFrameMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
}

std::string WindowedFrameStats::Summary() const {
    std::vector<double> sorted = cpuMs_;
    std::sort(sorted.begin(), sorted.end());
    const double median = sorted.empty() ? 0.0 : sorted[sorted.size() / 2];
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::ostringstream out;
    out << "{\"type\":\"frameStats\",\"frames\":" << cpuMs_.size() << ",\"firstFrameMs\":" << firstFrameMs_
        << ",\"medianCpuMsPerFrame\":" << median << ",\"peakRssMb\":" << static_cast<double>(usage.ru_maxrss) / 1024.0
        << "}";
    return out.str();
}
