// SPDX-License-Identifier: MIT
#include "app/diagnostics/ErrorLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <ctime>
#include <string>
#include <system_error>
#include <utility>

#include "engine/log/Log.h"

namespace {

std::string UtcNow() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    return std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc) ? text : "";
}

}  // namespace

ErrorLog::ErrorLog(std::filesystem::path file, std::uintmax_t maxBytes) : file_(std::move(file)), maxBytes_(maxBytes) {}

void ErrorLog::RotateIfFull(std::uintmax_t adding) const {
    std::error_code failed;
    const std::uintmax_t size = std::filesystem::file_size(file_, failed);
    if (failed || size + adding <= maxBytes_) return;
    std::filesystem::path older = file_;
    older += ".1";
    std::filesystem::rename(file_, older, failed);
}

void ErrorLog::Append(std::string_view level, std::string_view message) const {
    const std::string line =
        UtcNow() + " " + std::string(level) + ": " + engine::EscapeControlCharacters(message) + "\n";
    RotateIfFull(line.size());
    // The log may name the player's files: a folder made here is the player's alone.
    std::error_code failed;
    if (std::filesystem::create_directories(file_.parent_path(), failed))
        std::filesystem::permissions(file_.parent_path(), std::filesystem::perms::owner_all, failed);
    // Private to the player, appended whole (other runs may write at the same time), and never
    // through a link planted in the log's place.
    const int fd = open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
    if (fd < 0) return;
    [[maybe_unused]] const ssize_t written = write(fd, line.data(), line.size());
    close(fd);
}
