#include "engine/log/Log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

struct SinkEntry {
    int id;
    Log::Sink sink;
};

struct LogState {
    int consoleLevel = static_cast<int>(LogLevel::Warning);
    int nextId = 1;
    std::vector<SinkEntry> sinks;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

std::string EscapeControlCharacters(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7f) {
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        }
    }
    return out;
}

void Log::Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    if (static_cast<int>(level) >= state.consoleLevel) {
        const std::string line = EscapeControlCharacters(message);
        std::fprintf(stderr, "bellybash: %s: %s\n", LogLevelName(level), line.c_str());
    }
    if (state.sinks.empty()) return;
    LogEntry entry{level, std::string(message)};
    // Copy: a sink may add or remove sinks.
    std::vector<SinkEntry> sinks = state.sinks;
    for (const SinkEntry& s : sinks) s.sink(entry);
}

void Log::SetConsoleLevel(int minimumLevel) { State().consoleLevel = minimumLevel; }

int Log::AddSink(Sink sink) {
    LogState& state = State();
    int id = state.nextId++;
    state.sinks.push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveSink(int id) {
    auto& sinks = State().sinks;
    std::erase_if(sinks, [id](const SinkEntry& s) { return s.id == id; });
}

LogCapture::LogCapture() {
    sinkId_ = Log::AddSink([this](const LogEntry& e) { entries_.push_back(e); });
}

LogCapture::~LogCapture() { Log::RemoveSink(sinkId_); }

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

int LogCapture::Count(std::string_view fragment) const {
    int n = 0;
    for (const LogEntry& e : entries_)
        if (e.message.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
