#pragma once
#include <filesystem>
#include <fstream>
#include <string_view>

namespace engine {

// A JSON-lines file that analytics are appended to: opened once in append mode, flushed after
// every line so a crash loses nothing already sent. A file that cannot be opened or written is
// reported with one warning and then left alone.
class AnalyticsFile {
public:
    // An empty path keeps no file (and warns about nothing).
    explicit AnalyticsFile(std::filesystem::path file);
    AnalyticsFile(const AnalyticsFile&) = delete;
    AnalyticsFile& operator=(const AnalyticsFile&) = delete;

    // Writes the line and a newline; false when the file is not in use.
    bool Append(std::string_view line);
    bool usable() const { return usable_; }
    const std::filesystem::path& path() const { return path_; }

private:
    void GiveUp(const char* what);

    std::filesystem::path path_;
    std::ofstream out_;
    bool usable_ = false;
};

}  // namespace engine
