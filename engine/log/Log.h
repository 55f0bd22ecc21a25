#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
};

// Developer log. Lines go to every sink; by default warnings and errors reach stderr.
// Tests install a capture to read what was logged.
class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    // Lowest level that reaches stderr; LogLevel::Error + 1 silences it.
    static void SetConsoleLevel(int minimumLevel);
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
};

// Collects log lines for the lifetime of the object.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& entries() const { return entries_; }
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    void Clear() { entries_.clear(); }

private:
    std::vector<LogEntry> entries_;
    int sinkId_;
};

const char* LogLevelName(LogLevel level);

// The text with control characters (DEL and U+0080 to U+009F too) and every byte that is not part
// of valid UTF-8 written as \n, \t, \r or \xNN, so a line built from bad input stays one line of
// text and cannot drive the terminal; valid UTF-8 stays as it is.
std::string EscapeControlCharacters(std::string_view text);

}  // namespace engine
