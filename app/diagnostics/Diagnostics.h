// SPDX-License-Identifier: MIT
#pragma once
#include <filesystem>
#include <memory>

#include "app/diagnostics/ErrorLog.h"

// What a player who started the game from the desktop can find after a problem, in the state
// folder: the error log (engine warnings and errors, and the fatal line a failed start or run
// ends with), a crash report, and at the next start one line (stderr and the log) about a crash.
class Diagnostics {
public:
    // Makes the folder when missing; null when it cannot be found or made, and the run goes on
    // without (a log must never stop the game).
    static std::unique_ptr<Diagnostics> Start(const std::filesystem::path& stateDir);
    ~Diagnostics();
    Diagnostics(const Diagnostics&) = delete;
    Diagnostics& operator=(const Diagnostics&) = delete;

    const ErrorLog& log() const { return log_; }

private:
    explicit Diagnostics(const std::filesystem::path& stateDir);

    ErrorLog log_;
    int sinkId_ = 0;
};
