#pragma once
#include <chrono>
#include <cstdint>
#include <cstdio>

// The report's progress on stderr: a bar redrawn in place on a terminal, and on anything else
// (a log file, a pipe) a plain line at every tenth, so the log reads without carriage returns.
class BalanceProgress {
public:
    BalanceProgress(std::int64_t total, std::FILE* out);
    void Show(std::int64_t done);
    void Finish(std::int64_t done);

private:
    // A bar moves at each whole per cent; a log gets ten lines.
    int steps() const { return terminal_ ? 100 : 10; }
    void Print(std::int64_t done, bool last);

    std::int64_t total_;
    std::FILE* out_;
    bool terminal_;
    int shownStep_ = -1;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};
