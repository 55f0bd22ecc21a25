/*
 * Writes messages to stderr when their level reaches the console threshold, and hands them to the
 * registered sinks whatever their level. The console gets the text with control characters
 * escaped; the sinks get it as it came. Threshold, sinks and next id sit in one process-wide state
 * that takes no lock, so calls from several threads need ordering by the caller. LogCapture is a
 * sink bound to an object's life: it registers when built, gathers entries to be searched, and
 * unregisters when destroyed.
 */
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
    // A plain int, as SetConsoleLevel takes, so it can lie above every named level and silence the
    // console.
    int consoleLevel = static_cast<int>(LogLevel::Warning);
    int nextId = 1;
    std::vector<SinkEntry> sinks;
};

LogState& State() {
    static LogState state;
    return state;
}

// The length of the valid UTF-8 sequence `text` starts with (1 to 4), or 0 when it starts with
// none: a stray continuation byte, an overlong form, a surrogate, a code point past U+10FFFF or a
// sequence cut short.
std::size_t Utf8SequenceLength(std::string_view text) {
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = at(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xbf;  // the range of the second byte
    // 0xc0 and 0xc1 are left out because they could only start overlong forms of ASCII.
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        if (lead == 0xe0) low = 0xa0;   // overlong
        if (lead == 0xed) high = 0x9f;  // surrogates
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        if (lead == 0xf0) low = 0x90;   // overlong
        if (lead == 0xf4) high = 0x8f;  // past U+10FFFF
    } else {
        return 0;
    }
    // The size test must come first, since at(1) would otherwise read past the end. Only the
    // second byte has a narrowed range; the loop holds the rest to 0x80 to 0xbf.
    if (text.size() < length || at(1) < low || at(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (at(i) < 0x80 || at(i) > 0xbf) return 0;
    return length;
}

// The byte 0x1b becomes the four characters \x1b.
void AppendHexEscape(std::string* out, unsigned char byte) {
    static constexpr char kHex[] = "0123456789abcdef";
    *out += "\\x";
    *out += kHex[byte >> 4];
    *out += kHex[byte & 0xf];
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

// A backslash passes through as it is, so the result is for reading and cannot be reliably turned
// back.
std::string EscapeControlCharacters(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x80) {
            const std::size_t length = Utf8SequenceLength(text.substr(i));
            // U+0080 to U+009F are control characters too (a terminal takes U+009B as CSI).
            const bool control = length == 2 && byte == 0xc2 && static_cast<unsigned char>(text[i + 1]) < 0xa0;
            if (length == 0 || control) {
                // A control character loses both its bytes, as in \xc2\x9b. A broken sequence
                // gives up one byte and reading resumes at the next, so valid text after it
                // survives.
                const std::size_t escaped = control ? 2 : 1;
                for (std::size_t k = 0; k < escaped; ++k)
                    AppendHexEscape(&out, static_cast<unsigned char>(text[i + k]));
                i += escaped;
            } else {
                out.append(text.substr(i, length));
                i += length;
            }
            continue;
        }
        const char c = text[i++];
        if (byte >= 0x20 && byte != 0x7f) {
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else {
            AppendHexEscape(&out, byte);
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
    // Without listeners the message is not copied.
    if (state.sinks.empty()) return;
    LogEntry entry{level, std::string(message)};
    // Copy: a sink may add or remove sinks.
    std::vector<SinkEntry> sinks = state.sinks;
    // Because of the copy, a sink removed during this loop still gets this entry, and one added
    // gets its first with the next message.
    for (const SinkEntry& s : sinks) s.sink(entry);
}

void Log::SetConsoleLevel(int minimumLevel) { State().consoleLevel = minimumLevel; }

int Log::AddSink(Sink sink) {
    LogState& state = State();
    // Ids only count up, so an old id does not come to name a newer sink.
    int id = state.nextId++;
    state.sinks.push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveSink(int id) {
    auto& sinks = State().sinks;
    std::erase_if(sinks, [id](const SinkEntry& s) { return s.id == id; });
}

LogCapture::LogCapture() {
    // The sink holds `this`, so the capture must stay at its address until its destructor removes
    // it.
    sinkId_ = Log::AddSink([this](const LogEntry& e) { entries_.push_back(e); });
}

LogCapture::~LogCapture() { Log::RemoveSink(sinkId_); }

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

// Counts messages, not occurrences: a fragment found twice in one message adds one, and an empty
// fragment matches each entry.
int LogCapture::Count(std::string_view fragment) const {
    int n = 0;
    for (const LogEntry& e : entries_)
        if (e.message.find(fragment) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
