/*
 * Turns a running count of finished games into a bar or log lines. Show prints only when the count
 * enters a new step, and Finish prints the closing state.
 */
#include "app/balance/BalanceProgress.h"

#include <unistd.h>

#include <string>

BalanceProgress::BalanceProgress(std::int64_t total, std::FILE* out)
    : total_(total), out_(out), terminal_(isatty(fileno(out)) == 1) {}

void BalanceProgress::Show(std::int64_t done) {
    // Division rounds down: of 250 games in a log with 10 steps, 49 done gives step 1 and 50 gives
    // step 2. A total of 0 counts as complete, which also avoids dividing by zero.
    const int step = total_ > 0 ? static_cast<int>(done * steps() / total_) : steps();
    if (step == shownStep_) return;
    shownStep_ = step;
    Print(done, false);
}

void BalanceProgress::Finish(std::int64_t done) {
    // A log's last line may already have been printed as the last step.
    if (terminal_ || shownStep_ != steps()) Print(done, true);
}

void BalanceProgress::Print(std::int64_t done, bool last) {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    const long long games = done, total = total_;
    if (!terminal_) {
        std::fprintf(out_, "balance: %lld/%lld games %.0f s\n", games, total, seconds);
        std::fflush(out_);
        return;
    }
    constexpr int kWidth = 40;
    const int filled = total_ > 0 ? static_cast<int>(done * kWidth / total_) : kWidth;
    // The carriage return makes each bar overwrite the one before; only the last one gets a
    // newline.
    std::fprintf(out_, "\rbalance [%s%s] %lld/%lld games %.0f s",
                 std::string(static_cast<std::size_t>(filled), '#').c_str(),
                 std::string(static_cast<std::size_t>(kWidth - filled), '.').c_str(), games, total, seconds);
    if (last) std::fprintf(out_, "\n");
    std::fflush(out_);
}
