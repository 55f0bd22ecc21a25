// SPDX-License-Identifier: MIT
#pragma once
#include <filesystem>
#include <string>

inline constexpr const char* kCrashReportFile = "crash.txt";
// A report once it has been told about: kept for the player to send, never told again.
inline constexpr const char* kToldCrashReportFile = "crash-last.txt";

// On SIGSEGV, SIGABRT, SIGFPE, SIGBUS or SIGILL writes `report` (the version, the signal and a
// backtrace) with async-signal-safe calls only, on a stack of its own (a stack overflow still
// reports), then ends the process by the same signal, as it would have ended without the report.
// False when `report` is too long a path to keep.
bool InstallCrashReport(const std::filesystem::path& report);

// The crash an earlier run left a report of, as one line ("the previous run crashed: signal 11
// (SIGSEGV); its report is '...'"), after renaming the report to kToldCrashReportFile so the next
// start says nothing. Empty when there is none.
std::string TakePreviousCrash(const std::filesystem::path& stateDir);
