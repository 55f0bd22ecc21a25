#pragma once
#include <cstddef>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// A JSON-lines file that analytics are appended to, each line written through at once so a crash
// loses nothing already sent. A line that cannot be written (a full disk, a file that cannot be
// opened) waits in memory with those after it; every later append reopens the file and writes the
// waiting lines first, in order. One warning per run of failures, one line when writing works again.
class AnalyticsFile {
public:
    // Lines kept for a file that cannot be written; older ones are dropped (and counted) beyond this.
    static constexpr std::size_t kMaxWaitingLines = 1024;

    // An empty path keeps no file (and warns about nothing).
    explicit AnalyticsFile(std::filesystem::path file);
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
    void Failed(const char* what);

    std::filesystem::path path_;
    int fd_ = -1;
    std::deque<std::string> waiting_;
    std::size_t dropped_ = 0;
    bool failing_ = false;
};

}  // namespace engine
