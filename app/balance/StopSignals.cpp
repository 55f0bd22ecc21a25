/*
 * Blocks the stop signals and SIGCHLD, then reads them from a descriptor, so they arrive where the
 * program chooses to look.
 */
#include "app/balance/StopSignals.h"

#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

StopSignals::StopSignals() {
    sigemptyset(&held_);
    sigaddset(&held_, SIGINT);
    sigaddset(&held_, SIGTERM);
    sigaddset(&held_, SIGCHLD);
    // Blocking comes first: a signal that is not blocked would still take its normal action
    // instead of waiting for the descriptor.
    sigprocmask(SIG_BLOCK, &held_, &previous_);
    fd_ = signalfd(-1, &held_, SFD_NONBLOCK | SFD_CLOEXEC);
}

StopSignals::~StopSignals() {
    if (fd_ >= 0) close(fd_);
    sigprocmask(SIG_SETMASK, &previous_, nullptr);
}

int StopSignals::Poll() {
    signalfd_siginfo info{};
    while (fd_ >= 0 && read(fd_, &info, sizeof info) == static_cast<ssize_t>(sizeof info))
        if (caught_ == 0 && info.ssi_signo != SIGCHLD) caught_ = static_cast<int>(info.ssi_signo);
    return caught_;
}

int StopSignals::Wait(int timeoutMs) {
    pollfd wait{fd_, POLLIN, 0};
    // Once a stop signal is caught, this no longer blocks.
    if (caught_ == 0 && fd_ >= 0) poll(&wait, 1, timeoutMs);
    return Poll();
}

const sigset_t& StopSignals::ChildMask() {
    static const sigset_t none = [] {
        sigset_t set;
        sigemptyset(&set);
        return set;
    }();
    return none;
}

void StopSignals::EndByCaught() {
    if (caught_ == 0) return;
    signal(caught_, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, caught_);
    raise(caught_);  // held: pending until unblocked below
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
}
