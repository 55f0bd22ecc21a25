#pragma once
#include <signal.h>

// SIGINT and SIGTERM held back while the report runs, so that it can stop its games and remove
// their folder before it ends; they (and SIGCHLD, to wake a wait) arrive on fd() instead.
// Spawned games start with the usual mask (ChildMask).
class StopSignals {
public:
    StopSignals();
    ~StopSignals();  // the mask as it was
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    int fd() const { return fd_; }
    // Reads what arrived without waiting; the stop signal caught so far, or 0.
    int Poll();
    int caught() const { return caught_; }
    // Waits for a signal (or `timeoutMs`, -1 for ever); then as Poll.
    int Wait(int timeoutMs);
    static const sigset_t& ChildMask();
    // Ends the process by the caught signal, as if it had not been held back; returns when none was.
    void EndByCaught();

private:
    sigset_t held_{}, previous_{};
    int fd_ = -1;
    int caught_ = 0;
};
