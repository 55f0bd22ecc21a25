/*
 * Reports a fatal message and remembers it, in function-local statics that are created on first
 * use.
 */
#include "app/cli/ErrorLine.h"

#include <iostream>
#include <utility>

#include "engine/log/Log.h"

namespace {

std::string& LastLine() {
    static std::string line;
    return line;
}

std::function<void(const std::string&)>& Sink() {
    static std::function<void(const std::string&)> sink;
    return sink;
}

}  // namespace

int FailWithLine(std::string_view message) {
    std::string line = engine::EscapeControlCharacters(message);
    std::cerr << "bellybash: " << line << "\n";
    // Has to come before the move below, which takes the text out of line.
    if (Sink()) Sink()(line);
    LastLine() = std::move(line);
    return 2;
}

const std::string& LastFatalLine() { return LastLine(); }

void SetFatalLineSink(std::function<void(const std::string&)> sink) { Sink() = std::move(sink); }
