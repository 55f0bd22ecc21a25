// SPDX-License-Identifier: MIT
#include "app/loop/QuitSignals.h"

#include <signal.h>

namespace {

volatile sig_atomic_t quitRequested = 0;

void OnQuitSignal(int) { quitRequested = 1; }

}  // namespace

void CatchQuitSignals() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    // One-shot: a player who presses Ctrl+C twice means it.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool QuitRequested() { return quitRequested != 0; }
