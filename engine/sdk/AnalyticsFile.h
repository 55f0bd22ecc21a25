#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// A JSON-lines file that analytics are appended to, each line written through at once so a crash
// loses nothing already sent. A line that cannot be written (a full disk, a file that cannot be
// opened) waits in memory with those after it; every later append reopens the file and writes the
// waiting lines first, in order. One warning per run of failures, one line when writing works again.
// The file stays bounded: a line that would take it past `rotateBytes` first moves it to
// "<file>.1" (replacing the one kept from before) and starts a new one.
class AnalyticsFile {
public:
    // Lines kept for a file that cannot be written; older ones are dropped (and counted) beyond this.
    static constexpr std::size_t kMaxWaitingLines = 1024;
    static constexpr std::uintmax_t kRotateBytes = 4u << 20;

    // An empty path keeps no file (and warns about nothing).
    explicit AnalyticsFile(std::filesystem::path file, std::uintmax_t rotateBytes = kRotateBytes);
    ~AnalyticsFile();
    AnalyticsFile(const AnalyticsFile&) = delete;
    AnalyticsFile& operator=(const AnalyticsFile&) = delete;

    // Writes the line and a newline; false when it (or a line before it) could not be written now.
    bool Append(std::string_view line);
    // The file is open and nothing waits to be written.
    bool usable() const { return fd_ >= 0 && waiting_.empty(); }
    std::size_t waitingLines() const { return waiting_.size(); }
    const std::filesystem::path& path() const { return path_; }

private:
    bool Open();
    bool WriteWaiting();
    // Moves a full file aside before `bytes` more would pass the bound; false when it cannot reopen.
    bool RotateBefore(std::size_t bytes);
    void Failed(const char* what);

    std::filesystem::path path_;
    std::uintmax_t rotateBytes_;
    int fd_ = -1;
    std::deque<std::string> waiting_;
    std::size_t dropped_ = 0;
    bool failing_ = false;
};

}  // namespace engine
