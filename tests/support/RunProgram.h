#pragma once
#include <string>
#include <vector>

struct ProgramResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs `program` with `args` (no shell involved) and collects its output.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args);

// A fresh empty folder under the test temp dir, removed with its contents when the test program exits.
std::string MakeTempFolder();
