// SPDX-License-Identifier: MIT
#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// The whole of a file as text; empty when it cannot be read.
inline std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// How many times `part` occurs in `text`, not overlapping.
inline int CountOf(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}
