// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <filesystem>
#include <string_view>

// The run's warnings and errors, one timestamped line each, appended to a file of the state
// folder, so a player who started the game from the desktop (no terminal) can still read them.
// Before a line would take the file past kMaxBytes it becomes `<file>.1` (replacing the older
// one): the log never holds more than two such files.
class ErrorLog {
public:
    static constexpr std::uintmax_t kMaxBytes = 256 * 1024;
    static constexpr const char* kFileName = "bellybash.log";

    explicit ErrorLog(std::filesystem::path file, std::uintmax_t maxBytes = kMaxBytes);

    // "2027-01-04T15:40:00Z error: message"; control characters escaped, so one line stays one.
    // A line that cannot be written is dropped: the log must never stop the game.
    void Append(std::string_view level, std::string_view message) const;
    const std::filesystem::path& file() const { return file_; }

private:
    void RotateIfFull(std::uintmax_t adding) const;

    std::filesystem::path file_;
    std::uintmax_t maxBytes_;
};
