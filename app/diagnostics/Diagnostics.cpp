// SPDX-License-Identifier: MIT
#include "app/diagnostics/Diagnostics.h"

#include <iostream>
#include <string>

#include "app/cli/ErrorLine.h"
#include "app/diagnostics/CrashReport.h"
#include "engine/log/Log.h"

Diagnostics::Diagnostics(const std::filesystem::path& stateDir) : log_(stateDir / ErrorLog::kFileName) {}

std::unique_ptr<Diagnostics> Diagnostics::Start(const std::filesystem::path& stateDir) {
    if (stateDir.empty()) return nullptr;
    std::unique_ptr<Diagnostics> d(new Diagnostics(stateDir));
    // The old report is taken and renamed before InstallCrashReport gets the same path, so a crash
    // in this run cannot be mixed up with the earlier one.
    if (const std::string crash = TakePreviousCrash(stateDir); !crash.empty()) {
        std::cerr << "bellybash: " << crash << "\n";
        d->log_.Append("notice", crash);
    }
    InstallCrashReport(stateDir / kCrashReportFile);
    // The sinks keep a pointer to log_ inside the heap object, so it stays valid when the
    // unique_ptr is handed to the caller.
    const ErrorLog* log = &d->log_;
    d->sinkId_ = engine::Log::AddSink([log](const engine::LogEntry& entry) {
        if (entry.level >= engine::LogLevel::Warning) log->Append(engine::LogLevelName(entry.level), entry.message);
    });
    SetFatalLineSink([log](const std::string& line) { log->Append("fatal", line); });
    return d;
}

Diagnostics::~Diagnostics() {
    // Both sinks are unhooked here because log_ is destroyed right after this body.
    SetFatalLineSink(nullptr);
    engine::Log::RemoveSink(sinkId_);
}
