#pragma once
#include <functional>
#include <string>
#include <string_view>

// Prints "bellybash: <message>" on stderr as one line, control characters from bad input escaped,
// and returns the exit code of a refused start (2). The line (escaped, without the prefix) is
// kept as the last fatal line and handed to the fatal-line sink, when one is set.
int FailWithLine(std::string_view message);

// The last line FailWithLine printed, or empty.
const std::string& LastFatalLine();

// Where fatal lines go besides stderr (the error log); null for nowhere.
void SetFatalLineSink(std::function<void(const std::string&)> sink);
