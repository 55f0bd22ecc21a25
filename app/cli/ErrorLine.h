#pragma once
#include <string_view>

// Prints "bellybash: <message>" on stderr as one line, control characters from bad input escaped,
// and returns the exit code of a refused start (2).
int FailWithLine(std::string_view message);
