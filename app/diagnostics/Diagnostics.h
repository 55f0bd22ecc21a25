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
    // Null when there is no folder to name (no HOME); the run goes on without. The folder is made
    // only when there is something to write: a run without trouble leaves nothing behind.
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
